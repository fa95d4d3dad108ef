// The cooperative member and livestock advisor screens: the member's payment
// form and ledger account before its row is written, the first save with the
// kind link and the log, the advisor's close question, and the read-only
// screens of an inactive entity.
#include "entities/kinds/producer/ProdutorFixture.h"

#include "entities/kinds/producer/U_Entidade2_AssessorPecuario.h"
#include "entities/kinds/producer/U_Entidade2_Cooperado.h"
#include "frame/forms/C_PesquisaGlobal2.h"

using namespace ui;
using entidadeteste::Clica;
using produtorteste::Produtor;

namespace {

TEST_F(Produtor, MemberPaymentFormAndLedgerAccount) {
    Entidade(9001);
    Abre<TF_Entidade2_Cooperado>([&](TF_Entidade2_Cooperado *f) {
        data::TQuery *q = f->QryCooperado.get();
        EXPECT_EQ(f->edtCPF->Text(), "11.222.333/0001-81");
        EXPECT_FALSE(f->B_Grava->Enabled());
        EXPECT_FALSE(f->dbeBanco->Visible());
        // Edit on an empty dataset turns into an insert, which is why the state checked next is
        // dsInsert. The defaults are filled in at that moment.
        q->Edit(); // the user starts typing: a new member row
        EXPECT_EQ(q->State(), data::TDataSetState::dsInsert);
        EXPECT_TRUE(f->B_Grava->Enabled());
        // The kind of person comes from the entity: "J" for this one, while 9002 gives "F" in the
        // next test.
        EXPECT_EQ(q->FieldByName("TIPO_PESSOA").AsString(), "J");
        EXPECT_EQ(q->FieldByName("FORMA_PAGAMENTO").AsString(), "C");
        EXPECT_EQ(q->FieldByName("TIPO_CARRETO").AsString(), "C");
        EXPECT_EQ(q->FieldByName("FORNECEDOR_NAO_COOPERADO").AsInteger(), 0);
        EXPECT_EQ(q->FieldByName("CODIGO_COOPERADO").AsLargeInt(), 9001);

        q->FieldByName("FORMA_PAGAMENTO").SetAsString("N");
        // Called by hand after the field is set from code. Of the forms tried here, "N" shows the
        // bank fields, while the default "C" and "D" keep them hidden.
        f->AplicaFormaPagamento();
        EXPECT_TRUE(f->dbeBanco->Visible());
        q->FieldByName("CODIGO_BANCO").SetAsString("237");
        // The exit handler is what looks the bank up: code 237 fills NOME_BANCO.
        f->dbeBancoExit(f->dbeBanco);
        EXPECT_EQ(q->FieldByName("NOME_BANCO").AsString(), "BRADESCO");
        q->FieldByName("CODIGO_AGENCIA").SetAsString("2290");
        q->FieldByName("AGENCIA").SetAsString("CENTRO");
        q->FieldByName("CONTA_CORRENTE").SetAsString("12345-6");
        q->FieldByName("FORMA_PAGAMENTO").SetAsString("D");
        // Going from "N" to "D" must also empty the bank details typed above, or hidden values
        // would be saved with the member.
        f->AplicaFormaPagamento();
        EXPECT_FALSE(f->dbeBanco->Visible());
        for (const char *c : {"CODIGO_BANCO", "AGENCIA", "CONTA_CORRENTE", "CODIGO_AGENCIA"})
            EXPECT_TRUE(q->FieldByName(c).IsNull()) << c;

        // a synthetic account stops the save; nothing is written
        q->FieldByName("NUMERO_CONTA").SetAsString("2.4");
        dlg.ClearMessages();
        EXPECT_FALSE(Clica(f->B_Grava));
        ASSERT_EQ(dlg.Messages().size(), 1u);
        EXPECT_EQ(dlg.Last().text, "A conta contábil não é do último nível !");
        EXPECT_EQ(dlg.Last().type, mtError);
        EXPECT_EQ(q->State(), data::TDataSetState::dsInsert);
        // Asked through the query's own database, while the form is still open and before
        // Confirma.
        EXPECT_FALSE(q->Database()->ExecuteScalar("SELECT 1 FROM vorna_coop.cooperado").isValid());

        // an account that does not exist leaves the member without one
        q->FieldByName("NUMERO_CONTA").SetAsString("9.9.99");
        // Unlike the synthetic account, an unknown one does not stop the save; the row is written
        // with a NULL account key, checked below.
        EXPECT_TRUE(Clica(f->B_Grava)) << dlg.Texts().join(" | ").toStdString();
    });
    Confirma();
    const auto linha = testdb::Rows("SELECT codigo_cooperado, forma_pagamento, codigo_conta_contabil, tipo_pessoa "
                                    "FROM vorna_coop.cooperado WHERE id_entidade = 9001");
    ASSERT_EQ(linha.size(), 1);
    EXPECT_EQ(linha[0][0].toLongLong(), 9001);
    EXPECT_EQ(linha[0][1].toString(), "D");
    EXPECT_FALSE(linha[0][2].isValid());
    EXPECT_EQ(Vinculos(9001, 9), 1);

    // the analytic account takes its key; a second save adds no link
    Abre<TF_Entidade2_Cooperado>([&](TF_Entidade2_Cooperado *f) {
        data::TQuery *q = f->QryCooperado.get();
        q->Edit();
        q->FieldByName("NUMERO_CONTA").SetAsString("2.4.01");
        // Leaving the field resolves the account number to its description; the key, 9501, is what
        // the saved row holds.
        f->dbeContaContabilExit(f->dbeContaContabil);
        EXPECT_EQ(q->FieldByName("DESCRICAO_CONTA_CONTABIL").AsString(), "COTAS DE COOPERADOS");
        EXPECT_TRUE(Clica(f->B_Grava)) << dlg.Texts().join(" | ").toStdString();
    });
    Confirma();
    EXPECT_EQ(Valor("SELECT codigo_conta_contabil FROM vorna_coop.cooperado WHERE id_entidade = 9001").toLongLong(),
              9501);
    EXPECT_EQ(Vinculos(9001, 9), 1);
    // Ordered by id, the log tells the story of the saves: one INCLUSAO row for the first, then
    // one row naming the single field the second changed. The refused save left nothing.
    const auto log = testdb::Rows("SELECT nome_campo, valor_atual FROM vorna.parametro_log WHERE nome_tabela = "
                                  "'VORNA_COOP.COOPERADO' AND id_entidade = 9001 ORDER BY id_parametro_log");
    ASSERT_EQ(log.size(), 2);
    EXPECT_EQ(log[0][0].toString(), "INCLUSAO");
    EXPECT_EQ(log[1][0].toString(), "CODIGO_CONTA_CONTABIL");
    EXPECT_EQ(log[1][1].toString(), "9501");
}

TEST_F(Produtor, MemberOfAPersonAndTheCloseQuestion) {
    // 9002 is inactive in the fixture's data, as the last test relies on, and an inactive entity's
    // screen would not accept the edit.
    testdb::Exec("UPDATE vorna_ven.entidade SET ativa = 1 WHERE id_entidade = 9002");
    Entidade(9002);
    bool fechou = false;
    Abre<TF_Entidade2_Cooperado>(
        [&](TF_Entidade2_Cooperado *f) {
            f->QryCooperado->Edit();
            EXPECT_EQ(f->QryCooperado->FieldByName("TIPO_PESSOA").AsString(), "F");
            // The answer is set before the lambda returns, because the question comes when the
            // screen closes. Cancel keeps the screen open, so `fechou` stays false; No lets it
            // close and drops the new row.
            dlg.Answer(mrCancel);
        },
        &fechou);
    EXPECT_FALSE(fechou);
    EXPECT_EQ(dlg.Last().text, "Deseja gravar os dados?");
    EXPECT_EQ(dlg.Last().caption, "Mensagem");
    Abre<TF_Entidade2_Cooperado>(
        [&](TF_Entidade2_Cooperado *f) {
            f->QryCooperado->Edit();
            dlg.Answer(mrNo);
        },
        &fechou);
    EXPECT_TRUE(fechou);
    Confirma();
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_coop.cooperado"), 0);
}

TEST_F(Produtor, AdvisorAlwaysAsksAndWritesOnYesOnly) {
    Entidade(9001);
    bool fechou = false;
    Abre<TF_Entidade2_AssessorPecuario>(
        [&](TF_Entidade2_AssessorPecuario *f) {
            // The advisor's screen is already inserting when it opens, with no Edit call as for
            // the member, so closing it asks even when nothing was typed.
            EXPECT_EQ(f->Q_AssessorPecuario->State(), data::TDataSetState::dsInsert);
            EXPECT_TRUE(f->B_Grava->Enabled());
            EXPECT_EQ(f->lblEntidade->Caption(), "9001 - FRIGORIFICO ALFA LTDA");
            dlg.Answer(mrNo);
        },
        &fechou);
    EXPECT_TRUE(fechou);
    EXPECT_EQ(dlg.Last().text, "Deseja gravar os dados?");
    Confirma();
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_pec.assessor_pecuario"), 0);
    EXPECT_EQ(Vinculos(9001, 6), 0);

    // Nothing is filled in, so Yes saves the row as it opened. Both commission fields may stay
    // empty and reach the table as NULL.
    Abre<TF_Entidade2_AssessorPecuario>([&](TF_Entidade2_AssessorPecuario *) { dlg.Answer(mrYes); }, &fechou);
    EXPECT_TRUE(fechou);
    Confirma();
    const auto linha = testdb::Rows("SELECT id_tipo_comissao, id_tipo_fechamento_comissao FROM "
                                    "vorna_pec.assessor_pecuario WHERE id_entidade = 9001");
    ASSERT_EQ(linha.size(), 1);
    EXPECT_FALSE(linha[0][0].isValid());
    EXPECT_FALSE(linha[0][1].isValid());
    EXPECT_EQ(Vinculos(9001, 6), 1);

    // a chosen commission type fills its description; the second save adds no link
    const bool criou = F_PesquisaGlobal2 == nullptr;
    if (criou) F_PesquisaGlobal2 = CreateForm<TF_PesquisaGlobal2>(nullptr);
    // Stands in for the user in the search window: picks the row whose code is 2 and confirms.
    // Other modal forms pass through untouched.
    dialogo = [&](TCustomForm *form) {
        if (form != F_PesquisaGlobal2) return;
        ASSERT_TRUE(F_PesquisaGlobal2->Query->Locate("Código", 2));
        form->SetModalResult(mrOk);
    };
    Abre<TF_Entidade2_AssessorPecuario>([&](TF_Entidade2_AssessorPecuario *f) {
        EXPECT_TRUE(Clica(f->sbTipoComissao));
        EXPECT_EQ(f->Q_AssessorPecuario->FieldByName("ID_TIPO_COMISSAO").AsInteger(), 2);
        EXPECT_EQ(f->Q_AssessorPecuario->FieldByName("DESCRICAO_TIPO_COMISSAO").AsString(), "POR ARROBA");
        EXPECT_TRUE(Clica(f->B_Grava)) << dlg.Texts().join(" | ").toStdString();
    });
    // The hook is dropped before the search form is freed, since its body uses that pointer.
    dialogo = nullptr;
    if (criou) FreeAndNil(F_PesquisaGlobal2);
    Confirma();
    EXPECT_EQ(Valor("SELECT id_tipo_comissao FROM vorna_pec.assessor_pecuario WHERE id_entidade = 9001").toInt(), 2);
    EXPECT_EQ(Vinculos(9001, 6), 1);
}

// An inactive entity's member and advisor are shown only: no question, no
// write, only "&Sair" to press.
TEST_F(Produtor, InactiveEntityIsReadOnly) {
    Entidade(9002);
    dlg.ClearMessages();
    Abre<TF_Entidade2_AssessorPecuario>([&](TF_Entidade2_AssessorPecuario *f) {
        // For an active entity this same screen opens in insert state; here it must not, or
        // closing would ask to save.
        EXPECT_NE(f->Q_AssessorPecuario->State(), data::TDataSetState::dsInsert);
        EXPECT_FALSE(f->B_Grava->Enabled());
        EXPECT_FALSE(f->sbTipoComissao->Enabled());
        EXPECT_TRUE(f->B_Sair->Enabled());
    });
    Abre<TF_Entidade2_Cooperado>([&](TF_Entidade2_Cooperado *f) {
        EXPECT_FALSE(f->B_Grava->Enabled());
        // Called directly to show that the save itself refuses, beyond the button being disabled.
        EXPECT_FALSE(f->GravaCooperado());
        EXPECT_TRUE(f->B_Sair->Enabled());
    });
    // The messages were cleared before the first screen opened, so this covers opening and closing
    // both.
    EXPECT_TRUE(dlg.Messages().empty()) << dlg.Texts().join(" | ").toStdString();
    Confirma();
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_pec.assessor_pecuario"), 0);
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_coop.cooperado"), 0);
}

} // namespace
