// "&Modifica" on the paid list: a stored payment's accounts, remark and (bill
// rows) receipt number changed through the write-off details dialog, with
// the amounts read-only and the refusals that leave the row as it was.
#include "PagamentoTeste.h"

#include "payments/U_Pagamento_Titulo_Novo_Baixa_Detalhe.h"
#include "payments/U_Pagamento_Titulo_Novo_Pagos.h"

using namespace ui;

namespace {

// A cheque paying DUP-3 with a 20,00 discount on "Descontos obtidos", a
// dollar transfer paying INV-4, and the bill 901 of NF-5.
const char *kPagos = R"SQL(
INSERT INTO vorna_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, data, codigo_historico,
       codigo_especie_movimento, tipo, valor, origem, documento, nominal, situacao) VALUES
  (9101, 1, DATE '2026-12-21', 10, 'CHE', 'D', 780.00, 'P', '000555', 'Transportes Pantanal S.A.', 'L'),
  (9102, 2, DATE '2026-12-22', 10, 'DEB', 'D', 100.00, 'P', 'TED-2', NULL, 'L');
INSERT INTO vorna_fin.pagamento_titulo (sequencial_pagamento_titulo, sequencial_titulo_pagar, sequencial_movimento_bancario,
       codigo_tipo_baixa, data, valor_bruto, desconto1, conta_desconto1, valor_liquido, valor_baixa_titulo, observacao) VALUES
  (1003, 7003, 9101, 1, DATE '2026-12-21', 800.00, 20.00, 9002, 780.00, 800.00, 'Parcial'),
  (1004, 7004, 9102, 1, DATE '2026-12-22', 100.00, 0, NULL, 100.00, 100.00, NULL);
UPDATE vorna_fin.pagamento_fatura SET data = DATE '2026-12-20' WHERE id_pagamento_fatura = 901;
UPDATE vorna_fin.parametros SET pag_desconto1_permite_conta = 1, pag_desconto2_permite_conta = 1,
       pag_acrescimo1_permite_valor = 1, pag_desconto1_permite_valor = 1;
)SQL";

// Each test drives the details dialog through dialogos.OnModal, and the members below carry what
// the handler saw back to the test body. They describe the most recent dialog only, so a test
// reads them right after its own Modifica call.
class ModificaBaixa : public teste::PagamentoTeste {
protected:
    // The base set-up has to run first: it provides the screen, and kPagos updates bill 901 and
    // pays titles 7003 and 7004, which must already be stored. The rows go in before the search
    // runs, so its result includes them.
    void SetUp() override {
        PagamentoTeste::SetUp();
        teste::Semeia(QString::fromUtf8(kPagos));
        pagos = PagosDaTela(tela);
        ASSERT_TRUE(pagos);
        // December covers the three paid rows: the bill on the 20th, the cheque on the 21st and
        // the dollar transfer on the 22nd. A seeded payment outside this range would not be found
        // by Linha.
        pagos->dDataInicial->SetDate(QDate(2026, 12, 1));
        pagos->dDataFinal->SetDate(QDate(2026, 12, 31));
        pagos->b_ExecutaTitClick(pagos->b_ExecutaTit);
    }
    // Places the paid list on one row. Both keys are compared because a movement row has no bill
    // and a bill row has no movement, the absent one being read as 0: Linha(9101) looks for 9101/0
    // and Linha(0, 901) for 0/901.
    void Linha(qint64 movimento, qint64 fatura = 0) {
        data::TQuery &q = pagos->Q_Cheque;
        for (q.First(); !q.Eof(); q.Next())
            if (q.FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO").AsLargeInt() == movimento &&
                q.FieldByName("ID_PAGAMENTO_FATURA").AsLargeInt() == fatura) {
                // The scroll handler is called by hand once the cursor is on the row, so the
                // screen has reacted to this row before a button is clicked. Returning at once
                // keeps the cursor there.
                pagos->Q_ChequeAfterScroll(&q);
                return;
            }
        // FAIL leaves only this helper; the calling test is marked as failed but goes on with its
        // next statement.
        FAIL() << movimento << "/" << fatura;
    }
    // What the user types in the dialog (null: left alone), then "&Grava";
    // a refused save leaves the dialog open, and it is then left unsaved.
    struct Digita {
        const char *campo;
        const char *valor;
    };
    void Modifica(std::initializer_list<Digita> campos) {
        // The handler stays installed after this method returns, so it holds its own copy of the
        // list. An initializer_list only points at an array that is gone by then.
        const QList<Digita> lista(campos);
        dialogos.OnModal = [this, lista](TCustomForm *f) {
            auto *d = dynamic_cast<TF_Pagamento_Titulo_Novo_Baixa_Detalhe *>(f);
            ASSERT_TRUE(d);
            caption = d->Caption();
            somenteLeitura = true;
            // The flag is combined over the five amount edits and the date, so a single one that
            // can be edited turns it false.
            for (TDBEdit *e : {d->DBEdit6, d->DBEdit7, d->DBEdit8, d->DBEdit9, d->DBEdit10})
                somenteLeitura = somenteLeitura && e->ReadOnly();
            somenteLeitura = somenteLeitura && !d->AdrockDBDateTimeEdit1->Enabled();
            reciboLivre = !d->DBEdit1->ReadOnly();
            // Values go straight into the dataset field and not through the edit, so a read-only
            // edit does not stop them. That is what lets a case try to change VALOR_BRUTO.
            for (const Digita &c : lista) d->MainTable->FieldByName(c.campo).SetAsString(QString::fromUtf8(c.valor));
            try {
                d->B_GravaClick(d->B_Grava);
                // Tag 1 is how the dialog reports a completed save. A refusal arrives as EAbort
                // instead, and the branch below reads Visible before Close changes it. Since
                // aberto is written only there, it has a meaning only after an aborted save.
                salvo = d->Tag == 1;
            } catch (const data::EAbort &) {
                salvo = false;
                aberto = d->Visible();
                d->MainTable->Cancel();
                d->Close();
            }
        };
        teste::Clica(pagos->b_modifica);
    }
    // Gives the first row of the query, or an empty list when there is none, so a missing row
    // shows up as a failed comparison.
    static QVariantList Guardado(const char *sql) { return testdb::Rows(sql).value(0); }
    TPagamentoPagos *pagos = nullptr;
    QString caption;
    bool somenteLeitura = false, reciboLivre = false, salvo = false, aberto = false;
};

// Amounts, keys and the date are cast to text so that they compare exactly as strings such as
// "800.00", while a null column stays a null QVariant.
const char *kMovimento = "SELECT conta_desconto1::text, conta_desconto2::text, observacao, valor_bruto::text, "
                         "desconto1::text, valor_liquido::text, data::text FROM vorna_fin.pagamento_titulo "
                         "WHERE sequencial_pagamento_titulo = 1003";

// An account is typed by its number and stored by its key: "3.1.03" ends up as 9003. The amounts
// expected in each case are the seeded ones, 800.00 less 20.00 giving 780.00.
TEST_F(ModificaBaixa, MovementRowKeepsItsAmountsAndTakesAccountsAndRemark) {
    struct Caso {
        const char *nome;
        std::initializer_list<Digita> digita;
        bool salva;
        const char *mensagem;   // the last message, empty when none
        QVariantList guardado;
    } casos[] = {
        {"accounts and remark", {{"CONTA_CD1", "3.1.03"}, {"CONTA_CD2", ""}, {"OBSERVACAO", "Conta corrigida"}},
         true, "", {"9003", QVariant(), "Conta corrigida", "800.00", "20.00", "780.00", "2026-12-21"}},
        {"account set to 0 is stored null", {{"CONTA_CD1", "0"}}, true, "",
         {QVariant(), QVariant(), "Parcial", "800.00", "20.00", "780.00", "2026-12-21"}},
        {"inactive account", {{"CONTA_CD1", "3.1.09"}}, false,
         "ATENÇÃO: Conta Desconto 1 não está ativa. Por Favor, selecione outra.",
         {"9002", QVariant(), "Parcial", "800.00", "20.00", "780.00", "2026-12-21"}},
        {"account with children", {{"CONTA_CD1", "3.1"}}, false, "A conta desconto 1 não é do último nível !",
         {"9002", QVariant(), "Parcial", "800.00", "20.00", "780.00", "2026-12-21"}},
        // amounts typed anyway (the edits are read-only) never reach the row
        {"amounts stay", {{"VALOR_BRUTO", "900"}, {"OBSERVACAO", "x"}}, true, "",
         {"9002", QVariant(), "x", "800.00", "20.00", "780.00", "2026-12-21"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Puts back the three columns the dialog may change, so a case does not inherit what the
        // one before it saved. The amounts are not reset, as no case is expected to alter them.
        testdb::Exec("UPDATE vorna_fin.pagamento_titulo SET conta_desconto1 = 9002, conta_desconto2 = NULL, "
                     "observacao = 'Parcial' WHERE sequencial_pagamento_titulo = 1003");
        Linha(9101);
        // Messages pile up over the cases; the count taken here lets mid() pick out those of the
        // current one.
        const int antes = dialogos.Texts().size();
        Modifica(c.digita);
        EXPECT_EQ(caption, QString::fromUtf8("Detalhes Pagamento Título"));
        EXPECT_TRUE(somenteLeitura);
        EXPECT_FALSE(reciboLivre);
        EXPECT_EQ(salvo, c.salva);
        if (!c.salva) EXPECT_TRUE(aberto);   // the refusal keeps the dialog open
        const QStringList novas = dialogos.Texts().mid(antes);
        if (*c.mensagem) {
            // Has to be an ASSERT, because last() may not be called on an empty list.
            ASSERT_FALSE(novas.isEmpty());
            EXPECT_EQ(novas.last(), QString::fromUtf8(c.mensagem));
        } else {
            EXPECT_TRUE(novas.isEmpty()) << novas.join(" | ").toStdString();
        }
        EXPECT_EQ(Guardado(kMovimento), c.guardado);
    }
    // the screen's fields follow the movement's account
    EXPECT_EQ(tela->indice_conta_default, 1);
    EXPECT_EQ(tela->indice_titulo, 1);
    EXPECT_EQ(tela->cifra_estrangeira1, "US$");
}

// The receipt number is open for typing on a bill row, while the movement rows above keep it
// read-only. The bill has no discount, gross and net both being 300.00, so the account typed for
// discount 1 is expected back as null.
TEST_F(ModificaBaixa, BillRowTakesTheReceiptNumber) {
    Linha(0, 901);
    // an account on a line without amount is dropped by the dialog
    Modifica({{"NUMERO_RECIBO", "R-77"}, {"OBSERVACAO", "Recibo entregue"}, {"CONTA_CD1", "3.1.02"}});
    EXPECT_TRUE(salvo) << Mensagens().toStdString();
    EXPECT_TRUE(reciboLivre);
    EXPECT_EQ(Guardado("SELECT numero_recibo, observacao, conta_desconto1::text, valor_bruto::text, valor_liquido::text "
                       "FROM vorna_fin.pagamento_fatura WHERE id_pagamento_fatura = 901"),
              (QVariantList{"R-77", "Recibo entregue", QVariant(), "300.00", "300.00"}));
}

TEST_F(ModificaBaixa, WithoutTheUpdateRightTheDialogOnlyShows) {
    testdb::Exec("INSERT INTO vorna.permissao_form (username, form, no_insert, no_update, no_delete) VALUES "
                 "('OPERADOR', 'TF_PAGAMENTO_TITULO_NOVO', 0, 1, 0)");
    Linha(9101);
    // Starts as true so that the test also fails if the dialog never opens and the handler is not
    // run.
    bool grava = true;
    dialogos.OnModal = [&](TCustomForm *f) {
        auto *d = dynamic_cast<TF_Pagamento_Titulo_Novo_Baixa_Detalhe *>(f);
        ASSERT_TRUE(d);
        grava = d->B_Grava->Enabled();
        d->Close();
    };
    teste::Clica(pagos->b_modifica);
    EXPECT_FALSE(grava);
    EXPECT_EQ(Guardado(kMovimento),
              (QVariantList{"9002", QVariant(), "Parcial", "800.00", "20.00", "780.00", "2026-12-21"}));
}

TEST_F(ModificaBaixa, OpenValueInTheAccountsCurrency) {
    // INV-4 (US$) through the dollar account: its open value divided by the
    // dollar's rate; NF-5 by its bill: the title's own open value.
    const QVariant dolar = testdb::Scalar("SELECT pkg_titulo_pagar.valor_aberto(7004, DATE '2026-12-26', 0) / "
                                          "vorna_fin.valor_indice(2, DATE '2026-12-26')");
    // The handler set next only closes the dialog and stays in place for both clicks, so the
    // values checked come from opening it, without a save.
    Linha(9102);
    dialogos.OnModal = [](TCustomForm *f) { f->Close(); };
    teste::Clica(pagos->b_modifica);
    data::TQuery &q = tela->Q_Pagamento_Titulo;
    ASSERT_TRUE(q.Active());
    // The expected double goes through Currency too, so both sides are compared in the same type.
    EXPECT_EQ(q.FieldByName("VALOR_ABERTO").AsCurrency(), data::Currency::FromDouble(dolar.toDouble()));
    EXPECT_EQ(tela->indice_conta_default, 2);
    EXPECT_EQ(tela->indice_titulo, 2);
    Linha(0, 901);
    teste::Clica(pagos->b_modifica);
    EXPECT_EQ(q.FieldByName("VALOR_ABERTO").AsCurrency(),
              data::Currency::FromDouble(
                  testdb::Scalar("SELECT pkg_titulo_pagar.valor_aberto(7005, DATE '2026-12-26', 0)").toDouble()));
    EXPECT_EQ(tela->indice_conta_default, 2);   // a bill row leaves the screen's fields alone
}

TEST_F(ModificaBaixa, RefusalsLoadNothing) {
    // The query text is kept before the first click. Finding it unchanged after a refusal shows
    // that the refused payment was not loaded into the screen's query.
    const QString sql = tela->Q_Pagamento_Titulo.SQLText();
    struct Caso {
        const char *nome;
        const char *prepara;
        const char *mensagem;
    } casos[] = {
        {"IVA retention in the transaction",
         "INSERT INTO vorna_fin.transacao_titulo_pagar (id_transacao_titulo_pagar, id_transacao_pagamento, "
         "sequencial_titulo_pagar) VALUES (1, 55, 7003); INSERT INTO vorna_fis.comprovante_retencao_iva "
         "(id_relacionamento_retencao_iva, id_transacao_pagamento) VALUES (1, 55)",
         "ATENÇÃO! Não é permitido fazer cancelamento ou modificação de titulos parcial quando houver retenção."},
        {"paid by a conversion",
         "INSERT INTO vorna_fin.item_conversao_pagar (id_item_conversao_pagar, sequencial_titulo_origem) VALUES (1, 7003)",
         "Atenção! Baixas realizadas atraves do processo de conversão não podem ser canceladas. A conversão deverá "
         "ser desfeita e a baixa será cancelada automaticamente."},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // The three tables are emptied before each case so that its refusal comes from its own
        // rows. Both cases concern title 7003, so the retention rows of the first could otherwise
        // answer for the conversion of the second.
        testdb::Exec("DELETE FROM vorna_fis.comprovante_retencao_iva");
        testdb::Exec("DELETE FROM vorna_fin.transacao_titulo_pagar");
        testdb::Exec("DELETE FROM vorna_fin.item_conversao_pagar");
        teste::Semeia(QString::fromUtf8(c.prepara));
        Linha(9101);
        // Declared inside the loop, so each case starts with the dialog not seen; the handler
        // would set it if the refusal came too late.
        bool abriu = false;
        dialogos.OnModal = [&](TCustomForm *f) {
            abriu = true;
            f->Close();
        };
        teste::Clica(pagos->b_modifica);
        EXPECT_FALSE(abriu);
        EXPECT_EQ(dialogos.Last().text, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(tela->Q_Pagamento_Titulo.SQLText(), sql);
    }
}

} // namespace
