// The write-off's titles list through the details dialog: a title added by
// key or number with its charges in the account's currency, the add checks
// with their messages, a line changed (its default accounts) and one removed.
#include "PagamentoTeste.h"

#include "frame/forms/C_PesquisaGlobal.h"
#include "payments/U_Pagamento_Titulo_Novo_Baixa_Detalhe.h"

using namespace teste;

namespace {

// Fixture for editing the titles of an open write-off. Its helpers work on the live dialog and
// query, so they are called from inside a Baixa callback.
class DetalhesBaixa : public PagamentoTeste {
    Relogio relogio;

public:
    // "Adiciona" with `criterio` and `texto` typed, then "&Grava".
    QStringList Adiciona(TF_Pagamento_Titulo_Novo_Baixa *d, int criterio, const QString &texto) {
        // Remembers how many messages existed before, so that the result holds only those raised
        // by this addition; an empty list means the title was accepted.
        QStringList antes = dialogos.Texts();
        // Installed before the click below, because the details dialog opens during that click. It
        // captures the parameters by reference and is therefore only good for the duration of this
        // call.
        OutroModal = [&](ui::TCustomForm *f) {
            auto *det = dynamic_cast<TF_Pagamento_Titulo_Novo_Baixa_Detalhe *>(f);
            ASSERT_NE(det, nullptr);
            det->CBox_Criterio->SetItemIndex(criterio);
            det->Edt_Criterio->SetText(texto);
            try {
                // The handlers are called directly in the order a user would cause them: leaving
                // the search field looks up the title, then the line is saved.
                det->Edt_CriterioExit(det->Edt_Criterio);
                det->B_GravaClick(det->B_Grava);
            } catch (const data::EAbort &) {
                // A refused title aborts with EAbort. The pending line is cancelled before
                // closing, so no half-filled row stays in the list.
                det->MainTable->Cancel();
                det->Close();
            }
        };
        d->B_AdicionaClick(d->B_Adiciona);
        QStringList novas = dialogos.Texts().mid(antes.size());
        return novas;
    }
    // Walks the screen's own query and leaves its cursor at the end, so code that needs a
    // particular line afterwards must locate it again.
    QList<qint64> Linhas() {
        QList<qint64> l;
        data::TQuery &q = tela->Q_Pagamento_Titulo;
        for (q.First(); !q.Eof(); q.Next()) l << q.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsLargeInt();
        return l;
    }
};

} // namespace

// For 7003 the discount is 2 % of 1,200.00 (24.00) plus 20 x 0.50 (10.00), so 34.00. With the
// rebate of 30.00 the net is 1,136.00, and with the 1,500.00 of 7001 the total is 2,636.00.
TEST_F(DetalhesBaixa, TituloAdicionadoPorChaveEntraNaBaixa) {
    // DUP-3 (1.200,00: 2 % until 31/12, 20 days x 0,50 early, rebate 30,00)
    // joins NF-1 and both are paid.
    ListaChaves({7001});
    Tipo(1);
    QString total;
    QList<qint64> linhas;
    Baixa([&](TF_Pagamento_Titulo_Novo_Baixa *d) {
        // Criterion 0 searches by the title's key; criterion 1, used in the next test, searches by
        // its number.
        EXPECT_TRUE(Adiciona(d, 0, "7003").isEmpty()) << Mensagens().toStdString();
        linhas = Linhas();
        total = d->Label9->Caption();
    });
    EXPECT_EQ(linhas, (QList<qint64>{7001, 7003}));
    EXPECT_EQ(total, "2.636,00");
    EXPECT_EQ(Pagamentos(), (QList<QVariantList>{
                                Linha({"7001", "1500.00", "0.00", "0.00", "0.00", "0.00", "1500.00", "1500.00"}),
                                Linha({"7003", "1200.00", "0.00", "0.00", "34.00", "30.00", "1136.00", "1200.00"})}));
}

TEST_F(DetalhesBaixa, ChecagensDoTituloAdicionadoNaoDeixamLinha) {
    struct Caso {
        int criterio;
        const char *texto;
        const char *mensagem;
    };
    // In order: no criterion chosen, a key of zero, a key that is not payable, an unknown number,
    // and a title already in the list. Only the start of each message is compared, so the last
    // case need not spell out the rest.
    const Caso casos[] = {
        {-1, "7003", "Critério deve ser informado."},
        {0, "0", "Título pagar inexistente nesta empresa !\r Já liquidado, ou já enviado para pagamento eletrônico!"},
        {0, "7006", "Título pagar inexistente nesta empresa !\r Já liquidado, ou já enviado para pagamento eletrônico!"},
        {1, "NF-9", "Título pagar inexistente nesta empresa !\r Já liquidado, ou já enviado para pagamento eletrônico!"},
        {0, "7001", "O Título Nº NF-1 para o Favorecido "},
    };
    ListaChaves({7001});
    Tipo(1);
    Baixa(
        [&](TF_Pagamento_Titulo_Novo_Baixa *d) {
            // All cases run in the same open dialog, so a line or an amount left behind by one
            // would also spoil the checks of the next.
            for (const Caso &c : casos) {
                SCOPED_TRACE(c.texto);
                const QStringList m = Adiciona(d, c.criterio, QString::fromUtf8(c.texto));
                // Must stop here on a mismatch, as m[0] is read next. Inside a lambda the
                // assertion leaves only the callback, and the write-off call still finishes.
                ASSERT_EQ(m.size(), 1) << m.join(" | ").toStdString();
                EXPECT_TRUE(m[0].startsWith(QString::fromUtf8(c.mensagem))) << m[0].toStdString();
                EXPECT_EQ(Linhas(), (QList<qint64>{7001}));
                EXPECT_EQ(d->Label9->Caption(), "1.500,00");
            }
            // By number, the title is found.
            EXPECT_TRUE(Adiciona(d, 1, "NF-5").isEmpty());
            EXPECT_EQ(Linhas(), (QList<qint64>{7001, 7005}));
        },
        [](TF_Pagamento_Titulo_Novo_Baixa *d) { d->B_CancelaClick(d->B_Cancela); });
    EXPECT_EQ(Rastros(), "0/0/0/0/0/0");
}

TEST_F(DetalhesBaixa, LinhaModificadaComContaPadraoEExcluida) {
    ListaChaves({7001, 7005});
    Tipo(1);
    QStringList passos;
    Baixa([&](TF_Pagamento_Titulo_Novo_Baixa *d) {
        // NF-1 paid with an addition of 10,00: its account is the company's default.
        data::TQuery &l = tela->Q_Pagamento_Titulo;
        // The change and the removal act on the query's current row, so each is preceded by a
        // Locate, asserted so that the wrong title is never edited.
        ASSERT_TRUE(l.Locate("SEQUENCIAL_TITULO_PAGAR", 7001));
        OutroModal = [&](ui::TCustomForm *f) {
            auto *det = dynamic_cast<TF_Pagamento_Titulo_Novo_Baixa_Detalhe *>(f);
            ASSERT_NE(det, nullptr);
            // The search panel belongs to adding; when a line is changed its title is already
            // fixed.
            EXPECT_FALSE(det->Pn_Criterio->Visible());
            det->MainTable->FieldByName("ACRESCIMO1").SetAsCurrency(data::Currency::Parse("10"));
            // Called by hand after the field is set from code. The step recorded next shows its
            // result: the default account filled in and a net of 1500 + 10 = 1510.
            det->Atualiza_Valor();
            passos << det->MainTable->FieldByName("CONTA_CA1").AsString() + " " +
                          det->MainTable->FieldByName("VALOR_LIQUIDO").AsString();
            det->B_GravaClick(det->B_Grava);
        };
        d->B_ModificaClick(d->B_Modifica);
        passos << d->Label9->Caption();
        // NF-5 removed ("Deseja excluir registro?" Yes).
        ASSERT_TRUE(l.Locate("SEQUENCIAL_TITULO_PAGAR", 7005));
        d->B_ExcluiClick(d->B_Exclui);
        // The total falls from 2,010.00 to 1,510.00, so the removed line had counted for 500.00,
        // and one row remains.
        passos << d->Label9->Caption() + " " + QString::number(l.RecordCount());
    });
    EXPECT_EQ(passos, (QStringList{"3.1.01 1510", "2.010,00", "1.510,00 1"}));
    EXPECT_EQ(Pagamentos(), (QList<QVariantList>{
                                Linha({"7001", "1500.00", "10.00", "0.00", "0.00", "0.00", "1510.00", "1500.00"})}));
    // The payment stores the account's key, 9001, while the dialog showed its code, 3.1.01.
    EXPECT_EQ(testdb::Scalar("SELECT conta_acrescimo1::text FROM vorna_fin.transacao_titulo_pagar"), QVariant("9001"));
    EXPECT_EQ(Titulo(7005), "300.00 aberto");
}

TEST_F(DetalhesBaixa, PesquisaDeContaSoContasAnaliticasAtivasDaEmpresa) {
    ListaChaves({7001});
    Tipo(1);
    QStringList oferecidas;
    QString conta, descricao, descricaoPadrao;
    Baixa(
        [&](TF_Pagamento_Titulo_Novo_Baixa *d) {
            // One handler serves two nested dialogs: the details dialog opens first, and its
            // account button then opens the lookup, which enters this same handler again. The type
            // of the form decides which part runs.
            OutroModal = [&](ui::TCustomForm *f) {
                if (auto *p = dynamic_cast<TF_PesquisaGlobal *>(f)) {
                    data::TQuery &q = *p->Query;
                    for (q.First(); !q.Eof(); q.Next()) oferecidas << q.Fields(1)->AsString();
                    // The loop above leaves the cursor past the last row, so the account to choose
                    // has to be located before the lookup is accepted.
                    ASSERT_TRUE(q.Locate("Conta Contábil", "3.1.02"));
                    p->SetModalResult(ui::mrOk);
                    return;
                }
                auto *det = dynamic_cast<TF_Pagamento_Titulo_Novo_Baixa_Detalhe *>(f);
                ASSERT_NE(det, nullptr);
                det->MainTable->FieldByName("ACRESCIMO1").SetAsCurrency(data::Currency::Parse("5"));
                det->Atualiza_Valor();
                // Read before the lookup is used: this is the description of the account proposed
                // by default for the first addition.
                descricaoPadrao = det->DescricaoConta[0]->Caption();
                det->MainTable->FieldByName("DESCONTO2").SetAsCurrency(data::Currency::Parse("5"));
                // Position 3 belongs to the second discount: the chosen account is expected in
                // CONTA_CD2 and its description in the label with the same index.
                det->b_conta[3]->Click();
                conta = det->MainTable->FieldByName("CONTA_CD2").AsString();
                descricao = det->DescricaoConta[3]->Caption();
                // Leaves through the exit button without saving, since only the values shown in
                // the dialog matter here.
                det->B_SairClick(det->B_Sair);
            };
            d->B_ModificaClick(d->B_Modifica);
        },
        [](TF_Pagamento_Titulo_Novo_Baixa *d) { d->B_CancelaClick(d->B_Cancela); });
    // The parent account, the closed one and no other company's are left out.
    EXPECT_EQ(oferecidas, (QStringList{"3.1.03", "3.1.02", "3.1.01"}));
    EXPECT_EQ(descricaoPadrao, "Juros e multas");
    EXPECT_EQ(conta, "3.1.02");
    EXPECT_EQ(descricao, "Descontos obtidos");
}
