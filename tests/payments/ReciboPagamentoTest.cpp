// The receipt offered after a write-off: the key lists of the payment, the
// layout of the setting in the preview, and layouts C and D without a
// payment date; layout F declares this payment's lines title by title.
#include "PagamentoTeste.h"

#include "frame/forms/U_Preview.h"
#include "payables/titles/U_Titulo_Pagar_DataPagamento.h"
#include "payments/ReciboPagamento.h"

#include "frame/U_Rotinas_Banco.h"

#include <QRegularExpression>

using namespace teste;

namespace {

class Recibo : public PagamentoTeste {
    Relogio relogio;

public:
    void SetUp() override {
        PagamentoTeste::SetUp();
        testdb::Exec("UPDATE vorna.config_vorna SET imprime_recibo_liq_pagar = 1");
    }
    // What the receipt had when its preview opened.
    QStringList chaves, textos;
    QList<QStringList> paginas;
    QString janela;
    void Previa() {
        OutroModal = [this](ui::TCustomForm *f) {
            janela = f->Name();
            for (int c : {0, 99, 12})
                chaves << QString::number(c) + "=" +
                              db->ExecuteScalar("SELECT count(*) FROM vorna.clausula_in WHERE chave = $1", {c}).toString();
            if (auto *p = dynamic_cast<TF_Preview *>(f); p && p->Report() && p->Report()->Prepared())
                for (int i = 0; i < p->Report()->PageCount(); ++i) {
                    paginas << p->Report()->Pages(i).Texts();
                    textos << paginas.last();
                }
        };
    }
};

TEST_F(Recibo, AfterTheWriteOffTheReceiptOfItsTitles) {
    ASSERT_TRUE(TF_Pagamento_Titulo_Novo_Baixa::ImprimeRecibo());
    ListaChaves({7001, 7002});
    Tipo(1);
    Previa();
    Baixa();
    EXPECT_TRUE(dialogos.Texts().contains("Deseja Imprimir recibo?")) << Mensagens().toStdString();
    EXPECT_EQ(janela, "F_Preview");
    EXPECT_EQ(chaves, (QStringList{"0=2", "99=2", "12=1"}));
    EXPECT_TRUE(textos.join("|").contains("Nutrição Cerrado Ltda")) << textos.join("|").toStdString();
}

TEST_F(Recibo, LayoutsCAndDNeedAPaymentDate) {
    testdb::Exec("UPDATE vorna.config_vorna SET imprime_recibo_pagar = 'LAYOUT_C'");
    ListaChaves({7001});
    Tipo(1);
    Previa();
    Baixa();
    EXPECT_EQ(janela, "F_Preview") << Mensagens().toStdString();
    EXPECT_TRUE(textos.join("|").contains("Nutrição Cerrado Ltda")) << textos.join("|").toStdString();

    // No payment of a bank, cheque or cash type: the warning, no preview.
    janela.clear();
    dialogos.ClearMessages();
    dialogos.OnMessage = [](const ui::DialogMessage &m) {
        if (m.text == "Deseja Imprimir recibo?")
            testdb::Exec("UPDATE vorna_fin.tipo_baixa SET tipo = 'O' WHERE codigo_tipo_baixa = 1");
    };
    ListaChaves({7003});
    Tipo(1);
    Baixa();
    EXPECT_TRUE(dialogos.Texts().contains("Não existe Pagamento nesta data!")) << Mensagens().toStdString();
    EXPECT_TRUE(janela.isEmpty());
}

// A write-off of two titles of one payee, printed as layout F: one receipt
// per title with the net of this payment's line, the payment lines of this
// payment's transaction only, and the closing sentence by settlement.
TEST_F(Recibo, LayoutFDeclaresThisPaymentsLinesTitleByTitle) {
    testdb::Exec("UPDATE vorna.config_vorna SET imprime_recibo_pagar = 'LAYOUT_F'");
    const auto valorDaLinha = [this](qint64 titulo, const char *valor) {
        data::TQuery &l = tela->Q_Pagamento_Titulo;
        ASSERT_TRUE(l.Locate("SEQUENCIAL_TITULO_PAGAR", titulo));
        l.Edit();
        l.FieldByName("VALOR_BRUTO").SetAsCurrency(data::Currency::Parse(valor));
        l.Post();
        l.ApplyUpdates();
        l.CommitUpdates();
    };
    // An earlier payment of NF-1 on a transaction of its own, no receipt.
    testdb::Exec("UPDATE vorna.config_vorna SET imprime_recibo_liq_pagar = 0");
    ListaChaves({7001});
    Tipo(1);
    Baixa([&](TF_Pagamento_Titulo_Novo_Baixa *) { valorDaLinha(7001, "100"); });
    ASSERT_EQ(Titulo(7001), "100.00 aberto") << Mensagens().toStdString();

    // This payment: 200,00 more of NF-1, and the 500,00 left of NF-5 (300,00
    // of it paid before by a bill payment).
    testdb::Exec("UPDATE vorna.config_vorna SET imprime_recibo_liq_pagar = 1");
    ListaChaves({7001, 7005});
    Tipo(1);
    Previa();
    Baixa([&](TF_Pagamento_Titulo_Novo_Baixa *) { valorDaLinha(7001, "200"); });
    ASSERT_EQ(Titulo(7001), "300.00 aberto") << Mensagens().toStdString();
    ASSERT_EQ(janela, "F_Preview") << Mensagens().toStdString();
    ASSERT_EQ(paginas.size(), 2) << textos.join("|").toStdString();

    const QString curta = QString::fromUtf8("Por ser verdade, firmo o presente recibo. ");
    const QString plena = QString::fromUtf8("Por ser verdade, firmo o presente recibo, dando ampla, geral e "
                                            "irrevogável quitação, nada mais tendo a receber. ");
    struct Caso {
        const char *titulo, *extenso;
        bool liquidado;
    } casos[] = {{"NF-1 (partly paid)", "(duzentos reais)", false},
                 {"NF-5 (settled)", "(quinhentos reais)", true}};
    for (int i = 0; i < 2; ++i) {
        const Caso &c = casos[i];
        SCOPED_TRACE(c.titulo);
        const QString pagina = paginas[i].join("|");
        EXPECT_TRUE(pagina.contains(QString::fromUtf8("a importância líquida de R$ 700,00 ") +
                                    QString::fromUtf8(c.extenso)))
            << pagina.toStdString();
        EXPECT_EQ(paginas[i].count(c.liquidado ? plena : curta), 2) << pagina.toStdString();
        EXPECT_FALSE(paginas[i].contains(c.liquidado ? curta : plena));
        // this transaction's two payment rows, in each copy
        for (const char *valor : {"200,00", "500,00"}) {
            const QRegularExpression linha(
                "Tipo: Pagamento em banco +Documento: \\(DEB\\) TED-77 +Data: 26/12/2026 Valor : " +
                QRegularExpression::escape(valor));
            EXPECT_EQ(pagina.count(linha), 2) << valor << " " << pagina.toStdString();
        }
        // not the earlier payment of NF-1 nor NF-5's bill payment
        for (const char *valor : {"Valor : 100,00", "Valor : 300,00"})
            EXPECT_FALSE(pagina.contains(valor)) << valor;
    }
}

// The net of a title in layout F's mode is the sum of its lines of key list
// 99: the work row while it is there, else the stored line with its key,
// counted once; a stored line of another payment is not among them.
TEST_F(Recibo, NetOfThisPaymentsLinesPerTitle) {
    Semeia("INSERT INTO vorna_fin.transacao_titulo_pagar (id_transacao_titulo_pagar, id_transacao_pagamento,"
           " sequencial_titulo_pagar, codigo_tipo_baixa, valor_bruto, valor_liquido) VALUES"
           " (11, 50, 7001, 1, 400.00, 400.00), (12, 50, 7001, 1, 250.00, 250.00),"
           " (13, 50, 7002, 1, 300.00, 300.00), (14, 40, 7001, 1, 999.00, 999.00)");
    // the work row of line 11 is still there (the same amount as its stored line)
    db->Execute(
        "INSERT INTO vorna_fin.temp_transacao_titulo_pagar (id_transacao_titulo_pagar,"
        " id_transacao_pagamento, sequencial_titulo_pagar, codigo_tipo_baixa, valor_bruto, valor_liquido)"
        " VALUES (11, 50, 7001, 1, 400.00, 400.00)");
    for (int c : {0, 99, 12})
        LimpaClausulaIn(c);
    for (int t : {7001, 7002})
        InsereClausulaIn(0, t);
    for (int l : {11, 12, 13})
        InsereClausulaIn(99, l);
    InsereClausulaIn(12, 50);
    const QString liquidoN = db->ExecuteScalar("SELECT vorna_fin.valor_liquido_pagar(7001) + "
                                               "vorna_fin.valor_liquido_pagar(7002)")
                                 .toString();

    const auto v = [](const QString &t) { return data::Currency::Parse(t).ToText(); };
    auto *f = ui::CreateForm<TF_Titulo_Pagar_DataPagamento>(nullptr);
    struct Caso {
        const char *modo;
        QList<QVariantList> linhas; // payee, group key, VALOR_LIQUIDO, VALOR_TITULO
    } casos[] = {
        {"S", {{"501", "7001", v("650.00"), v("650.00")}, {"501", "7002", v("300.00"), v("300.00")}}},
        {"N", {{"501", "0", v(liquidoN), v("3500.00")}}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.modo);
        f->v_lista_valor_liquidado = QString::fromLatin1(c.modo);
        f->AbreRecibo();
        QList<QVariantList> linhas;
        data::TQuery *q = f->Q_Recibo;
        for (q->First(); !q->Eof(); q->Next())
            linhas << QVariantList{q->FieldByName("CODIGO_FORNECEDOR").AsString(),
                                   q->FieldByName("CHAVE_GRUPO").AsString(),
                                   q->FieldByName("VALOR_LIQUIDO").AsCurrency().ToText(),
                                   q->FieldByName("VALOR_TITULO").AsCurrency().ToText()};
        EXPECT_EQ(linhas, c.linhas);
    }
    f->Free();
}

} // namespace
