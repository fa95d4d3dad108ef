// What the suppliers being paid already hold, as a write-off shows it: the
// advance-balance warning before the dialog, the paid advances and pending
// credits behind the dialog's labels, the balances panel, and the chooser of
// the advance that compensates a write-off of type A.
#include "PagamentoTeste.h"

#include "payments/U_IdentificacaoCreditoPagar.h"
#include "payments/U_Pagamento_Titulo_Novo_Baixa_Adiantamento.h"
#include "payments/U_Pagamento_Titulo_Novo_Baixa_Credito.h"
#include "payments/U_Pagamento_Titulo_Novo_Mensagem_Adiantamento.h"

using namespace teste;

namespace {

// Drives the payment write-off dialog for titles of supplier 501 and checks what it reports about
// the advances and credits that supplier already holds. A test prepares rows in the database,
// selects titles with ListaChaves and a type with Tipo, and then calls Baixa, whose callbacks act
// on the open dialog. Forms that open around the dialog arrive in OutroModal, so its handler must
// be in place before Baixa runs. Values seen inside the callbacks are often copied into locals and
// compared once Baixa has returned.
class AdiantamentosCreditos : public PagamentoTeste {
    Relogio relogio;
};

} // namespace

TEST_F(AdiantamentosCreditos, AvisoDeSaldoPodeInterromperABaixa) {
    // ADT-6 (700,00, paid, nothing used) of supplier 501; the company asks for the warning.
    testdb::Exec("UPDATE vorna_fin.parametros SET emite_aviso_saldo_adiantamento = 1");
    struct Caso {
        bool prossegue;
        int dialogos;
    };
    // Leaving the warning through B_Sair stops before the write-off dialog, so none is counted;
    // btnProsseguir lets one open, which the callback of Baixa then cancels.
    for (const Caso c : {Caso{false, 0}, Caso{true, 1}}) {
        SCOPED_TRACE(c.prossegue);
        // The counter belongs to the fixture and would carry the previous case's dialog into this
        // one.
        dialogosAbertos = 0;
        QStringList saldos;
        OutroModal = [&](ui::TCustomForm *f) {
            auto *aviso = dynamic_cast<TF_Pagamento_Titulo_Novo_Mensagem_Adiantamento *>(f);
            ASSERT_NE(aviso, nullptr);
            saldos = aviso->richAdiantamentos->Lines()->Text().split("\r\n", Qt::SkipEmptyParts);
            if (c.prossegue) aviso->btnProsseguir->Click();
            else aviso->B_Sair->Click();
        };
        ListaChaves({7001});
        Tipo(1);
        Baixa({}, [](TF_Pagamento_Titulo_Novo_Baixa *d) { d->B_CancelaClick(d->B_Cancela); });
        EXPECT_EQ(saldos, (QStringList{"  Nutrição Cerrado Ltda                   Saldo: R$       700,00"}));
        EXPECT_EQ(dialogosAbertos, c.dialogos);
        // Neither way may leave anything behind: the first case never reaches the dialog and the
        // second cancels it.
        EXPECT_EQ(Rastros(), "0/0/0/0/0/0");
    }
    // An advance used up no longer counts, and then no warning is shown.
    testdb::Exec("INSERT INTO vorna_fin.compensacao_adiantamento (id_compensacao_adiantamento, id_transacao_pagamento, "
                 "sequencial_titulo_pagar, sequencial_titulo_adiantamento, valor, data) "
                 "VALUES (1, 999, 7005, 7006, 700, DATE '2026-12-01')");
    bool avisou = false;
    // The compensation of 700 uses up the whole 700,00 of the advance. This handler also replaces
    // the one that captured the loop's locals by reference, which no longer exist at this point.
    OutroModal = [&](ui::TCustomForm *) { avisou = true; };
    ListaChaves({7001});
    Tipo(1);
    Baixa({}, [](TF_Pagamento_Titulo_Novo_Baixa *d) { d->B_CancelaClick(d->B_Cancela); });
    EXPECT_FALSE(avisou);
}

TEST_F(AdiantamentosCreditos, RotulosDeAdiantamentosECreditosDoDialogo) {
    // A pending credit of 501 and one of 502; the type shows the advance label.
    testdb::Exec("UPDATE vorna_fin.tipo_baixa SET exibir_alerta_adiantamento = 1 WHERE codigo_tipo_baixa = 1");
    // Credit 41 is the one expected in Q_Credito below; credit 42 belongs to another supplier and
    // must stay out of it.
    testdb::Exec("INSERT INTO vorna_fin.credito_pagar (id_credito_pagar, codigo_fornecedor, data, valor, codigo_empresa, "
                 "codigo_indice, documento) VALUES (41, 501, DATE '2026-12-20', 1000, 1, 1, 'NFD-41'), "
                 "(42, 502, DATE '2026-12-20', 300, 1, 1, 'NFD-42')");
    QStringList creditos, adiantamentos, saldos, modais;
    bool adiantamentosVisivel = false, creditosVisivel = false;
    // The handler is entered again while it is still running: b_detalhes in the credit form opens
    // the detail form, which arrives here as a modal of its own. Hence modais holds the credit
    // form, then its detail, then the advance form.
    OutroModal = [&](ui::TCustomForm *f) {
        modais << f->Name();
        if (auto *c = dynamic_cast<TF_Pagamento_Titulo_Novo_Baixa_Credito *>(f)) {
            c->b_detalhesClick(c->b_detalhes);   // the identification's own detail, read-only
        } else if (auto *a = dynamic_cast<TF_Pagamento_Titulo_Novo_Baixa_Adiantamento *>(f)) {
            // Reached from the label, the advance form shows DBGrid1 and hides grdAdiantamentos.
            // Opened through B_AdicionarAdiantamento it shows grdAdiantamentos, as the next test
            // expects.
            EXPECT_TRUE(a->DBGrid1->Visible());
            EXPECT_FALSE(a->grdAdiantamentos->Visible());
        } else if (auto *d = dynamic_cast<TF_IdentificacaoCreditoPagarDetalhe *>(f)) {
            EXPECT_FALSE(d->Grava1->Visible());
            EXPECT_EQ(d->MainTable->FieldByName("ID_CREDITO_PAGAR").AsLargeInt(), 41);
        }
    };
    ListaChaves({7001});
    Tipo(1);
    Baixa({}, [&](TF_Pagamento_Titulo_Novo_Baixa *d) {
        adiantamentosVisivel = d->lblExistemAdiantamentos->Visible();
        creditosVisivel = d->lblExistemCreditos->Visible();
        data::TQuery &c = d->DialogoCredito->Q_Credito;
        for (c.First(); !c.Eof(); c.Next())
            creditos << c.FieldByName("ID_CREDITO_PAGAR").AsString() + " " + c.FieldByName("VALOR_PENDENTE").AsString();
        data::TQuery &a = d->DialogoAdiantamento->Q_Titulo;
        for (a.First(); !a.Eof(); a.Next()) adiantamentos << a.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsString();
        saldos = d->memSaldoAdiantamento->Lines()->Text().split("\r\n", Qt::SkipEmptyParts);
        d->lblExistemCreditosClick(d->lblExistemCreditos);
        d->lblExistemAdiantamentosClick(d->lblExistemAdiantamentos);
        d->B_CancelaClick(d->B_Cancela);
    });
    EXPECT_TRUE(adiantamentosVisivel);
    EXPECT_TRUE(creditosVisivel);
    EXPECT_EQ(creditos, (QStringList{"41 1000"}));
    EXPECT_EQ(adiantamentos, (QStringList{"7006"}));
    // The size is asserted first because the checks below index the first line. A single line also
    // means that no other supplier is listed.
    ASSERT_EQ(saldos.size(), 1);
    // Start and end are compared separately, which leaves the padding between name and amount
    // open.
    EXPECT_TRUE(saldos[0].startsWith("     Nutrição Cerrado Ltda")) << saldos[0].toStdString();
    EXPECT_TRUE(saldos[0].endsWith("Saldo: R$ 700,00")) << saldos[0].toStdString();
    EXPECT_EQ(modais, (QStringList{"F_Pagamento_Titulo_Novo_Baixa_Credito", "F_IdentificacaoCreditoPagarDetalhe",
                                   "F_Pagamento_Titulo_Novo_Baixa_Adiantamento"}));

    // The advance marked with the company's advance occurrence, and no credit
    // of the supplier: both labels stay hidden.
    testdb::Exec("UPDATE vorna_fin.parametros SET ocorrencia_adiantamento = 77");
    testdb::Exec("INSERT INTO vorna_fin.historico_ocorrencia (id_historico_ocorrencia, id_ocorrencia_pagar, "
                 "sequencial_titulo_pagar, data) VALUES (1, 77, 7006, DATE '2026-12-01')");
    // An identification date takes credit 41 out of the pending ones. Credit 42 has no such date,
    // but as it belongs to supplier 502 it must not bring the label back.
    testdb::Exec("UPDATE vorna_fin.credito_pagar SET data_identificacao = DATE '2026-12-21' WHERE id_credito_pagar = 41");
    ListaChaves({7001});
    Tipo(1);
    Baixa({}, [&](TF_Pagamento_Titulo_Novo_Baixa *d) {
        adiantamentosVisivel = d->lblExistemAdiantamentos->Visible();
        creditosVisivel = d->lblExistemCreditos->Visible();
        d->B_CancelaClick(d->B_Cancela);
    });
    EXPECT_FALSE(adiantamentosVisivel);
    EXPECT_FALSE(creditosVisivel);
}

TEST_F(AdiantamentosCreditos, EscolhaDoAdiantamentoNaBaixaTipoA) {
    // NF-5 (500,00 open) by type A: "Adicionar" offers ADT-6 of the supplier's
    // group; once taken it is offered no more.
    ListaChaves({7005});
    Tipo(31);
    historico = 12;
    QList<QList<qint64>> oferecidos;
    OutroModal = [&](ui::TCustomForm *f) {
        auto *a = dynamic_cast<TF_Pagamento_Titulo_Novo_Baixa_Adiantamento *>(f);
        ASSERT_NE(a, nullptr);
        EXPECT_TRUE(a->grdAdiantamentos->Visible());
        QList<qint64> l;
        for (a->Q_TitulosAdiantamento.First(); !a->Q_TitulosAdiantamento.Eof(); a->Q_TitulosAdiantamento.Next())
            l << a->Q_TitulosAdiantamento.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsLargeInt();
        // An empty list is recorded too, so a second opening without offers differs from no second
        // opening at all.
        oferecidos << l;
        a->Q_TitulosAdiantamento.First();
        // On the second opening there is no row to take, and this click must leave the total
        // unchanged.
        a->btnAdicionar->Click();
    };
    // No cancelling callback is passed here, so the write-off goes through and its effect can be
    // read from the database afterwards.
    Baixa([&](TF_Pagamento_Titulo_Novo_Baixa *d) {
        d->B_AdicionarAdiantamento->Click();
        d->B_AdicionarAdiantamento->Click();
        // The advance holds 700,00 but the title has 500,00 open, so the amount taken is limited
        // to 500,00.
        EXPECT_EQ(d->TotalAdiantamentos(), data::Currency::Parse("500"));
    });
    EXPECT_EQ(oferecidos, (QList<QList<qint64>>{{7006}, {}}));
    EXPECT_EQ(Titulo(7005), "800.00 26/12/2026") << Mensagens().toStdString();
    // The same 500,00 is booked against the advance, which leaves 200,00 of its 700,00 unused.
    EXPECT_EQ(testdb::Scalar("SELECT pkg_titulo_pagar.valorcompensacaoadiantamento(7006)::text"), QVariant("500.00"));
}

TEST_F(AdiantamentosCreditos, RessarcimentoRecebidoReduzOSaldoDoAdiantamento) {
    // ADT-6 charged back by two receivable titles: 200,00 received, 100,00 still open.
    testdb::Exec("INSERT INTO vorna_fin.adiantamento_fornecedor (id_adiantamento_fornecedor, codigo_empresa, "
                 "codigo_fornecedor, valor_adiantamento) VALUES (1, 1, 501, 700)");
    // The charge-backs point to the advance record and not to the title, so without this link
    // title 7006 would have none.
    testdb::Exec("UPDATE vorna_fin.titulo_pagar SET id_adiantamento_fornecedor = 1 WHERE sequencial_titulo_pagar = 7006");
    // The settlement date tells the two apart: 8201 has one and counts as received, 8202 has NULL
    // and counts as open.
    testdb::Exec("INSERT INTO vorna_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, valor, "
                 "data_baixa) VALUES (8201, 1, 'RES-1', 200, DATE '2026-12-05'), (8202, 1, 'RES-2', 100, NULL)");
    testdb::Exec("INSERT INTO vorna_fin.adiantamento_resarcimento (id_adiantamento_resarcimento, "
                 "id_adiantamento_fornecedor, sequencial_titulo_receber) VALUES (1, 1, 8201), (2, 1, 8202)");
    ListaChaves({7005});
    Tipo(31);
    historico = 12;
    QStringList vistos;
    // The handler reads the chooser without pressing btnAdicionar, so the amounts are those of the
    // advance before anything is taken from it.
    OutroModal = [&](ui::TCustomForm *f) {
        auto *a = dynamic_cast<TF_Pagamento_Titulo_Novo_Baixa_Adiantamento *>(f);
        ASSERT_NE(a, nullptr);
        data::TQuery &q = a->Q_TitulosAdiantamento;
        for (q.First(); !q.Eof(); q.Next())
            vistos << q.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsString() + " " + q.FieldByName("VALOR_ABERTO").AsString() +
                          " " + q.FieldByName("RESSARCIMENTO_ABERTO").AsString();
    };
    Baixa({}, [](TF_Pagamento_Titulo_Novo_Baixa *d) {
        d->B_AdicionarAdiantamento->Click();
        d->B_CancelaClick(d->B_Cancela);
    });
    // 700 less the 200 received gives the 500 of VALOR_ABERTO. The 100 not yet received is not
    // deducted and appears by itself in RESSARCIMENTO_ABERTO.
    EXPECT_EQ(vistos, (QStringList{"7006 500 100"}));
}
