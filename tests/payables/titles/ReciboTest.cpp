// The payment receipts of the selected titles, read back from their PDF, and
// the cheque request's marking.
#include "TitulosFixture.h"

#include "frame/forms/U_Preview.h"
#include "payables/titles/U_Relatorio_Solicitacao_Cheque.h"
#include "payables/titles/U_Titulo_Pagar_DataPagamento.h"

#include <QProcess>
#include <QTemporaryDir>

using namespace titulostest;
using namespace ui;

namespace {

// Prints receipts and the payment history from the forms, exports them from the preview to a PDF
// and compares the text, and also checks which titles a cheque request marks. For receipts, the
// layout, titles and payments are written to the database first; Imprime then selects the titles,
// clicks the button and returns the text, or an empty one if no preview opened, which the refusal
// checks rely on. TextoPdf turns line breaks and runs of blanks into single spaces, so an expected
// phrase is found even where the page wraps it.
QString TextoPdf(const QString &arquivo) {
    QProcess p;
    p.start("pdftotext", {arquivo, "-"});
    p.waitForFinished(30000);
    // the PDF's ligatures read back as their letters
    return QString::fromUtf8(p.readAllStandardOutput())
        .replace(QChar(0xFB01), QLatin1String("fi"))
        .replace(QChar(0xFB02), QLatin1String("fl"))
        .simplified();
}

class Recibo : public Titulos {
protected:
    void SetUp() override {
        Titulos::SetUp();
        // Payments are emptied so that a receipt's amounts come only from the rows the test itself
        // adds.
        testdb::Exec("DELETE FROM vorna_fin.pagamento_titulo");
        // The type is not deleted here, so it may still exist from an earlier test; the conflict
        // clause then leaves it as it is. Pagamento and the reversal test use code 91.
        testdb::Exec("INSERT INTO vorna_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, pagar) VALUES"
                     " (91, 'Pagamento em banco', 'B', 1) ON CONFLICT DO NOTHING");
    }
    void Layout(const char *l) {
        // There is no WHERE, so every configuration row gets the layout. It stays until the next
        // call, which is why a test that depends on the wording sets its own first.
        testdb::Exec("UPDATE vorna.config_vorna SET imprime_recibo_pagar = $1", {QString::fromLatin1(l)});
    }
    static void Pagamento(qlonglong id, qlonglong titulo, const char *valor, int diasAtras) {
        // The date is counted back on the server, so 1 means the database's yesterday whatever
        // this machine's clock says. Gross and net take the same amount, so these payments have no
        // discounts or charges.
        testdb::Exec(
            "INSERT INTO vorna_fin.pagamento_titulo (sequencial_pagamento_titulo, sequencial_titulo_pagar,"
            " codigo_tipo_baixa, data, valor_bruto, valor_liquido, data_criacao) VALUES ($1, $2, 91,"
            " current_date - CAST($4 AS integer), CAST($3 AS numeric), CAST($3 AS numeric), now())",
            {id, titulo, QString::fromLatin1(valor), diasAtras});
    }
    // Selects the titles and prints the receipt; the PDF's text, or empty
    // when no preview opened.
    QString Imprime(const QList<qlonglong> &chaves, std::function<void(TCustomForm *)> data = {}) {
        AbreTodos();
        // Vai only makes a row current; the second call adds that row to the selection, and the
        // receipt works on the selection.
        for (qlonglong c : chaves) {
            Vai(c);
            lista->DBGrid1->SelectedRows()->SetCurrentRowSelected(true);
        }
        QString texto;
        dlg->OnModal = [&](TCustomForm *f) {
            if (auto *p = dynamic_cast<TF_Preview *>(f)) {
                const QString pdf = dir.filePath("recibo.pdf");
                p->Report()->ExportToPdf(pdf);
                texto = TextoPdf(pdf);
                p->Close();
            } else if (data) {
                // A form that is not the preview, such as the payment date of layout C, is left to
                // the caller, who has to accept or cancel it.
                data(f);
            }
        };
        lista->B_ReciboClick(lista->B_Recibo);
        // The handler holds references to texto and to the arguments of this call, so it must be
        // removed before they go out of scope.
        dlg->OnModal = nullptr;
        return texto;
    }
    // Each print overwrites the same file name, and the directory is removed together with the
    // test object.
    QTemporaryDir dir;
};

TEST_F(Recibo, LayoutBDeclaresThePaidAmountInWords) {
    Layout("LAYOUT_B");
    // Both titles share one receipt, so the amount in figures and in words is 600.00 + 400.00 =
    // 1.000,00, and both numbers are listed.
    Titulo(8001, "RB-1", "600.00");
    Titulo(8002, "RB-2", "400.00");
    Pagamento(1, 8001, "600.00", 1);
    Pagamento(2, 8002, "400.00", 1);
    const QString t = Imprime({8001, 8002});
    for (const char *esperado :
         {"DECLARO, para os devidos fins de direito, ter recebido da firma Frigorífico Teste",
          "a importância líquida de R$ 1.000,00 (mil reais)",
          "referente ao pagamento do(s):", "Título(s): RB-1, RB-2",
          "Por ser verdade, firmo o presente recibo, dando ampla, geral e irrevogável quitação", "1ª Via",
          "2ª Via", "CPF/CNPJ:"}) {
        SCOPED_TRACE(esperado);
        EXPECT_TRUE(t.contains(QString::fromUtf8(esperado))) << t.toStdString();
    }
}

TEST_F(Recibo, AmountsInWords) {
    Layout("LAYOUT_B");
    // The amounts are those where the wording changes: singular centavo and real, "cem" for
    // exactly one hundred, and a round million, which takes "de" before "reais".
    struct Caso {
        const char *valor, *palavras;
    } casos[] = {{"0.01", "(um centavo)"},
                 {"1.00", "(um real)"},
                 {"100.00", "(cem reais)"},
                 {"1000000.00", "(um milhão de reais)"}};
    qlonglong chave = 8100;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.valor);
        // Payments go before the titles they refer to. Each case then has one title with one
        // payment, so the words can only come from its own amount.
        testdb::Exec("DELETE FROM vorna_fin.pagamento_titulo");
        testdb::Exec("DELETE FROM vorna_fin.titulo_pagar");
        ++chave;
        Titulo(chave, QString("W-%1").arg(chave), c.valor);
        Pagamento(chave, chave, c.valor, 0);
        EXPECT_TRUE(Imprime({chave}).contains(QString::fromUtf8(c.palavras)));
    }
}

TEST_F(Recibo, RefusalsOfTheReceipt) {
    Layout("LAYOUT_B");
    Titulo(8201, "SEM-PAG", "10.00");
    AbreTodos();
    Vai(8201);
    // The title is current but not selected, so the click stops at the first refusal.
    lista->B_ReciboClick(lista->B_Recibo);
    EXPECT_EQ(dlg->Last().text, QString::fromUtf8("ATENÇÃO: É necessário selecionar o(s) Título(s) !"));
    // Now the title is selected but has no payment. Layout B names the title in its refusal, while
    // layout C refuses the same title with a message about the date.
    EXPECT_TRUE(Imprime({8201}).isEmpty());
    EXPECT_EQ(dlg->Last().text, QString::fromUtf8("Não existe pagamento para o título SEM-PAG!"));
    EXPECT_EQ(dlg->Last().type, mtWarning);
    Layout("LAYOUT_C");
    EXPECT_TRUE(Imprime({8201}).isEmpty());
    EXPECT_EQ(dlg->Last().text, QString::fromUtf8("Não existe Pagamento nesta data!"));
}

TEST_F(Recibo, LayoutCProposesTheLatestPaymentAndItsPurpose) {
    Layout("LAYOUT_C");
    // The write-off date equals the date of the payment added next, and this match makes the
    // receipt say "total".
    Titulo(8301, "RC-1", "100.00", "D", "data_baixa = current_date - 1");
    Pagamento(11, 8301, "100.00", 1);
    QDate proposta;
    const QString t = Imprime({8301}, [&](TCustomForm *f) {
        auto *d = dynamic_cast<TF_Titulo_Pagar_DataPagamento *>(f);
        // A failed ASSERT leaves only this lambda, so the date form would then not be accepted and
        // the checks on the text would fail too.
        ASSERT_NE(d, nullptr);
        proposta = d->Data();
        d->B_OK->Click();
    });
    EXPECT_EQ(proposta, DataServidor().date().addDays(-1)); // the server's yesterday, as the row
    EXPECT_TRUE(t.contains(QString::fromUtf8("referente ao pagamento total do(s):"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QString::fromUtf8("Pagamento em banco Nº")));
    EXPECT_TRUE(t.contains(QString::fromUtf8("(cem reais)")));
    // a partial payment on a date that is not the write-off's
    testdb::Exec("UPDATE vorna_fin.titulo_pagar SET data_baixa = NULL");
    // The payment still covers the full 100.00; only the missing write-off date turns "total" into
    // "parcial". The cast is unchecked and relies on the date form being the only other form that
    // opens here.
    const QString p = Imprime({8301}, [](TCustomForm *f) { static_cast<TFilter *>(f)->B_OK->Click(); });
    EXPECT_TRUE(p.contains(QString::fromUtf8("referente ao pagamento parcial do(s):")));
    // cancelling the date ends it
    EXPECT_TRUE(
        Imprime({8301}, [](TCustomForm *f) { static_cast<TFilter *>(f)->B_Cancela->Click(); }).isEmpty());
}

TEST_F(Recibo, EmptyDateIsRefused) {
    auto *d = lista->F_Titulo_Pagar_DataPagamento;
    // The form is never shown; an invalid QDate plays the empty field. The message alone is not
    // enough: the result must not become mrOk either.
    d->SetData(QDate());
    d->B_OKClick(d->B_OK);
    EXPECT_EQ(dlg->Last().text, QString::fromUtf8("Informe uma data válida !"));
    EXPECT_NE(d->ModalResult(), mrOk);
}

TEST_F(Recibo, LayoutFClosingFollowsTheSettlement) {
    Layout("LAYOUT_F");
    Titulo(8401, "RF-1", "50.00");
    // Only 20.00 of 50.00 is paid and the title is not settled, so the closing must leave out the
    // irrevocable discharge that layout B prints.
    Pagamento(21, 8401, "20.00", 2);
    const QString t = Imprime({8401});
    EXPECT_TRUE(t.contains(QString::fromUtf8("Por ser verdade, firmo o presente recibo. ")))
        << t.toStdString();
    EXPECT_FALSE(t.contains(QString::fromUtf8("irrevogável")));
    EXPECT_TRUE(t.contains(QString::fromUtf8("Através das formas de Pagamento:")));
    EXPECT_TRUE(t.contains(QString::fromUtf8("ter recebido da empresa")));
}

TEST_F(Recibo, LayoutAWithoutPaymentCheck) {
    Layout("");
    // No payment is added: this receipt still prints, where layout B refused, and takes the 250.00
    // from the title itself.
    Titulo(8501, "RA-1", "250.00");
    const QString t = Imprime({8501});
    // the spaced title reads back with or without its spaces
    EXPECT_TRUE(QString(t).remove(QLatin1Char(' ')).contains("RECIBO")) << t.toStdString();
    EXPECT_TRUE(t.contains(QString::fromUtf8("A Importância de : (duzentos e cinquenta reais)")))
        << t.toStdString();
    EXPECT_TRUE(t.contains("Referente a: RA-1"));
}

TEST_F(Recibo, ChequeRequestMarksOnlyPrintedTitles) {
    Titulo(8601, "CH-1", "10.00");
    Titulo(8602, "CH-2", "10.00");
    Titulo(8603, "CH-3", "10.00");
    auto marcados = [] {
        return Conta("SELECT count(*) FROM vorna_fin.titulo_pagar WHERE pedido_cheque = 1");
    };
    // a printer that is not there: nothing marked
    EXPECT_THROW(SolicitaCheque({8601, 8602}, "impressora-que-nao-existe"), data::Exception);
    // A mark set before the failed print would show up here as 2.
    EXPECT_EQ(marcados(), 0);
    // Marks without printing. 8602 is left out on purpose, so a statement that ignored the given
    // keys would be caught.
    MarcaPedidoCheque({8601, 8603});
    EXPECT_EQ(marcados(), 2);
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.titulo_pagar WHERE pedido_cheque = 1 AND "
                    "sequencial_titulo_pagar ="
                    " 8602"),
              0);
    // cancelling the print dialog ends it
    AbreTodos();
    dlg->AnswerPrint({}, false);
    lista->b_solicitacaoClick(nullptr);
    // Still the two marks from before: a cancelled dialog neither adds nor removes any.
    EXPECT_EQ(marcados(), 2);
}

TEST_F(Recibo, PaymentHistoryPrintShowsReversalsNegative) {
    // a payment reversed: the reversal keeps both movements
    Titulo(8701, "HP-1", "600.00");
    // Only reversal rows are written, with no payment row and no movement numbers, yet the detail
    // must still show both sides of the reversal.
    testdb::Exec("INSERT INTO vorna_fin.estorno_pagamento (id_estorno_pagamento, id_movimento_estornado,"
                 " id_movimento_gerado, data, usuario, data_criacao) VALUES (1, NULL, NULL, current_date - "
                 "1, 'OPERADOR', now())");
    testdb::Exec(
        "INSERT INTO vorna_fin.estorno_pagamento_titulo (id_estorno_pagamento, sequencial_titulo_pagar,"
        " codigo_tipo_baixa, valor_bruto, valor_liquido) VALUES (1, 8701, 91, 600, 600)");
    AbreTodos();
    Vai(8701);
    QString texto;
    // One handler serves two nested forms: the print button is clicked while the detail is up, so
    // the preview enters the handler again and fills texto before the detail closes.
    dlg->OnModal = [&](TCustomForm *f) {
        if (f == detalhe) {
            // a reversal: the reversed movement and the generated one (red)
            data::TQuery *b = detalhe->Q_Baixa;
            EXPECT_EQ(b->RecordCount(), 2);
            // Adding up ESTORNO counts the flagged rows: of the two, only the generated one
            // carries the flag. The 600 paid and the 600 reversed then leave a total of zero.
            int estornos = 0;
            for (b->First(); !b->Eof(); b->Next())
                estornos += b->FieldByName("ESTORNO").AsInteger();
            EXPECT_EQ(estornos, 1);
            EXPECT_TRUE(detalhe->TotalPagoSemModalidade().IsZero());
            detalhe->b_imprimirClick(nullptr);
            detalhe->Close();
        } else if (auto *p = dynamic_cast<TF_Preview *>(f)) {
            const QString pdf = dir.filePath("historico.pdf");
            p->Report()->ExportToPdf(pdf);
            texto = TextoPdf(pdf);
            p->Close();
        }
    };
    detalhe->ConsultaRegistro(lista->Q_TituloPagar);
    EXPECT_TRUE(texto.contains(QString::fromUtf8("Histórico Pagamento")));
    EXPECT_TRUE(texto.contains(QString::fromUtf8("N° Título: HP-1")));
    // With its payment reversed, the title must print as open again.
    EXPECT_TRUE(texto.contains("Em Aberto"));
}

} // namespace
