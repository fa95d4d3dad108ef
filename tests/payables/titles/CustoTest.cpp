// A cost line of a payable title: what its post refuses (commitment and
// cost object of the user and the company, the commitment's group, the
// minimum payment term) and what the commitment and object exits find.
#include "TitulosFixture.h"

#include "payables/titles/U_Titulo_Pagar_Detalhe_Custo.h"

using namespace titulostest;
using namespace ui;

namespace {

// Keeps one title, 7601 of 100.00, current in the detail, so that each test can append lines
// straight to its cost dataset. The checks run inside that dataset's post, which means the tests
// never need to show the cost dialog.
class Custo : public Titulos {
protected:
    void SetUp() override {
        Titulos::SetUp();
        // Both tables can hold a minimum term, and either one would refuse a line before the rule
        // under test is reached. They are emptied before anything is posted.
        testdb::Exec("DELETE FROM vorna_fin.parametros_empenho");
        testdb::Exec("UPDATE vorna_fin.parametros SET dias_minimo_vencimento = NULL");
        testdb::Exec("INSERT INTO vorna_ger.grupo_empenho (id_grupo_empenho, descricao, tipo) VALUES (2, 'Receitas', 'R')"
                     " ON CONFLICT DO NOTHING");
        // Each of these commitments fails on one point only: 3103 is active but its group is of
        // type 'R', while 3104 is in group 1 but inactive. TearDown leaves them in place, hence
        // the tolerance of conflicts.
        testdb::Exec("INSERT INTO vorna_ger.empenho (codigo_empenho, descricao, id_grupo_empenho, ativo) VALUES"
                     " (3103, 'Vendas', 2, 1), (3104, 'Encerrado', 1, 0) ON CONFLICT DO NOTHING");
        testdb::Exec("INSERT INTO vorna_ger.objeto_custo (codigo_objeto_custo, descricao) VALUES (77, 'Alheio')"
                     " ON CONFLICT DO NOTHING");
        // This insert has no conflict clause, so links left by an earlier test have to go first.
        testdb::Exec("DELETE FROM vorna_ger.empenho_conta WHERE codigo_empenho IN (3103, 3104)");
        testdb::Exec("INSERT INTO vorna_ger.empenho_conta (codigo_empenho, codigo_empresa, codigo_objeto_custo)"
                     " VALUES (3103, 1, 10), (3104, 1, 10)");
        Titulo(7601, "CU-1", "100.00");
        AbreTodos();
        // The title has to be the list's current row before the cost lines are reopened, since
        // they are read for that title.
        Vai(7601);
        detalhe->ReabreCustos();
        linhas = detalhe->Q_Custo_Titulo_Pagar;
        custo = detalhe->F_Custo;
    }
    void TearDown() override {
        // GoogleTest runs TearDown even when SetUp stopped early, and in that case linhas is still
        // null. Cancelling drops a line that a test appended and never posted.
        if (linhas && linhas->Active()) linhas->Cancel();
        testdb::Exec("UPDATE vorna_fin.parametros SET dias_minimo_vencimento = NULL");
        // Only the unified chart test turns this switch on. Resetting it here also covers a run of
        // that test that ends at a failed assertion.
        testdb::Exec("UPDATE vorna.config_vorna SET plano_contas_unificado = 0");
        Titulos::TearDown();
    }
    // Posts a new line; the refusal's text, or empty when it was taken.
    QString Lanca(const QVariant &empenho, const QVariant &objeto) {
        // Clearing first ensures that the last message read below belongs to this post and not to
        // an earlier one.
        dlg->ClearMessages();
        linhas->Append();
        linhas->FieldByName("CODIGO_EMPENHO").SetValue(empenho);
        linhas->FieldByName("CODIGO_OBJETO_CUSTO").SetValue(objeto);
        QString recusa;
        // A refusal shows its message and then raises EAbort. An abort without a message yields
        // "?", because an empty text would read as an accepted line. Other exceptions pass through
        // and fail the test.
        try {
            linhas->Post();
        } catch (const data::EAbort &) {
            recusa = dlg->Messages().empty() ? QStringLiteral("?") : dlg->Last().text;
        }
        // A refused post leaves the dataset in insert state, which would disturb the next Append.
        // An accepted line stays current, and the unified chart test reads its object after this
        // returns.
        if (linhas->State() != data::TDataSetState::dsBrowse) linhas->Cancel();
        return recusa;
    }
    data::TQuery *linhas = nullptr;
    TF_Titulo_Pagar_Detalhe_Custo *custo = nullptr;
};

// Runs the refusals one by one through Lanca, where an empty text means the line was taken. Object
// 77 exists but has no link to a commitment, and 9999 is not a commitment at all.
TEST_F(Custo, WhatALineRefuses) {
    struct Caso {
        int empenho;
        QVariant objeto;
        const char *recusa;
    } casos[] = {
        {3101, QVariant(), ""},
        {3101, 10, ""},
        {9999, QVariant(), "Empenho Inexistente ou não permitido para o usuário!"},
        {3101, 77, "Objeto Custo Inexistente ou não permitido para o usuário!"},
        {3104, QVariant(), "Empenho não cadastrado ou não permitido para o objeto de custo!"},
        {3103, QVariant(), "O empenho deve pertencer a um grupo de empenho do tipo 'Despesas' ou 'Não Operacionais' !"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.empenho);
        EXPECT_EQ(Lanca(c.empenho, c.objeto), QString::fromUtf8(c.recusa));
    }
    // The first two cases were accepted, so a count of zero also shows that a posted line waits in
    // the dataset and does not reach the table by itself.
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.custo_titulo_pagar"), 0); // nothing applied
}

TEST_F(Custo, MinimumPaymentTermOfTheCollectionPlaceOrOfTheCommitment) {
    // due 30 days after its issue; the collection place asks for 40
    testdb::Exec("UPDATE vorna_fin.parametros SET dias_minimo_vencimento = 40 WHERE codigo_empresa = 1");
    // 30 days are fewer than 40, so the line is refused although commitment 3101 has no term of
    // its own yet.
    EXPECT_EQ(Lanca(3101, QVariant()), "O prazo de vencimento deve ser maior que 40 dias!");
    EXPECT_EQ(dlg->Last().type, mtInformation);
    // the commitment's own term replaces it
    testdb::Exec("INSERT INTO vorna_fin.parametros_empenho (id_parametro, codigo_empenho, dias_minimo_vencimento)"
                 " VALUES (901, 3102, 10), (901, 3101, 31)");
    // 30 days satisfy the commitment's 10 even though the company still asks for 40: the own term
    // wins, not the stricter of the two.
    EXPECT_EQ(Lanca(3102, QVariant()), "");
    // One day short, 30 against 31, and the message quotes the commitment's term instead of the
    // company's 40.
    EXPECT_EQ(Lanca(3101, QVariant()), "O prazo de vencimento deve ser maior que 31 dias!");
}

// The exits look up the code held in the current line, so the test sets the field and calls the
// handler directly. They return false when nothing is found; otherwise they return true and fill
// in the description. The appended line is never posted, and TearDown cancels it.
TEST_F(Custo, CommitmentAndObjectExits) {
    linhas->Append();
    linhas->FieldByName("CODIGO_EMPENHO").SetValue(9999);
    dlg->ClearMessages();
    EXPECT_FALSE(custo->DBEdit3Exit(custo->DBEdit3));
    ASSERT_FALSE(dlg->Messages().empty());
    EXPECT_EQ(dlg->Last().text,
              QString::fromUtf8("Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode "
                                "não estar ativo ou não ser um empenho financeiro! Verifique no cadastro de empenho!"));
    // a commitment of another group is not offered either
    linhas->FieldByName("CODIGO_EMPENHO").SetValue(3103);
    EXPECT_FALSE(custo->DBEdit3Exit(custo->DBEdit3));
    linhas->FieldByName("CODIGO_EMPENHO").SetValue(3101);
    EXPECT_TRUE(custo->DBEdit3Exit(custo->DBEdit3));
    // The commitment's description is prefixed with its code in brackets, unlike the cost object's
    // below.
    EXPECT_EQ(linhas->FieldByName("DESCRICAO_EMPENHO").AsString(), "(3101) Insumos");
    linhas->FieldByName("CODIGO_OBJETO_CUSTO").SetValue(77);
    dlg->ClearMessages();
    EXPECT_FALSE(custo->DBEdit2Exit(custo->DBEdit2));
    ASSERT_FALSE(dlg->Messages().empty());
    EXPECT_TRUE(dlg->Last().text.startsWith(QString::fromUtf8("Este objeto de custo pode não estar cadastrado")));
    linhas->FieldByName("CODIGO_OBJETO_CUSTO").SetValue(10);
    EXPECT_TRUE(custo->DBEdit2Exit(custo->DBEdit2));
    EXPECT_EQ(linhas->FieldByName("DESCRICAO_OBJETO_CUSTO").AsString(), "Abate");
}

} // namespace

namespace {

// An apportionment table fills the title's cost lines: each share at the
// cent, the item read last taking what the rounding left.
TEST_F(Custo, ApportionmentTableFillsTheLines) {
    // The amount is 100.01. Two items at 33.33 % give 33.333333 each, kept as 33.33. The third
    // takes 100.01 - 66.66 = 33.35, where its own 33.34 % would have given 33.34 and left the
    // lines one cent short.
    testdb::Exec("DELETE FROM vorna_ger.tabela_rateio_item");
    testdb::Exec("DELETE FROM vorna_ger.tabela_rateio");
    testdb::Exec("INSERT INTO vorna_ger.tabela_rateio VALUES (5, 'Rateio Abate')");
    testdb::Exec("INSERT INTO vorna_ger.tabela_rateio_item VALUES (1, 5, 3101, 10, 33.33), (2, 5, 3102, 10, 33.33),"
                 " (3, 5, 3101, NULL, 33.34)");
    Titulo(7801, "RT-2", "100.01");
    // SetUp opened the list before this title existed, so it has to be opened again to find 7801.
    AbreTodos();
    Vai(7801);
    detalhe->Edit2->SetText("5");
    dlg->ClearMessages();
    // The question comes up inside the click, so its answer has to be set beforehand. After No,
    // the table must still be empty.
    dlg->Answer(mrNo);
    detalhe->SpeedButton5Click(detalhe->SpeedButton5);
    ASSERT_FALSE(dlg->Messages().empty());
    EXPECT_EQ(dlg->Last().text,
              QString::fromUtf8("Deseja incluir a Distribuição Financeira com base na Tabela Rateio Abate?"));
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = 7801"), 0);
    dlg->Answer(mrYes);
    detalhe->SpeedButton5Click(detalhe->SpeedButton5);
    // This local hides the fixture's dataset of the same name. It reads the table itself, because
    // here the lines are written by the click, without a save of the title.
    const auto linhas = testdb::Rows("SELECT valor::text FROM vorna_fin.custo_titulo_pagar WHERE"
                                     " sequencial_titulo_pagar = 7801 ORDER BY id_custo_titulo_pagar");
    ASSERT_EQ(linhas.size(), 3);
    EXPECT_EQ(linhas[0][0].toString(), "33.33");
    EXPECT_EQ(linhas[1][0].toString(), "33.33");
    EXPECT_EQ(linhas[2][0].toString(), "33.35");
    // The dataset on screen has to show the new lines too, not only the table.
    EXPECT_EQ(detalhe->Q_Custo_Titulo_Pagar->RecordCount(), 3);
    testdb::Exec("DELETE FROM vorna_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = 7801");
}

} // namespace

namespace {

// With the unified chart a commitment code is a ledger account: its cost
// objects, its cost-centre switch and a posting account decide the line.
TEST_F(Custo, UnifiedChartDecidesByTheAccount) {
    // Account 100 (3101) has two objects, 101 (3102) has no cost centre, 104 (3106) is the parent
    // of 105 and so takes no postings, and 106 (3107) has a single object. The commitment code is
    // matched against the account's conta column.
    testdb::Exec("UPDATE vorna.config_vorna SET plano_contas_unificado = 1");
    testdb::Exec("DELETE FROM vorna_fis.conta_contabil_objeto_custo");
    testdb::Exec("DELETE FROM vorna_fis.conta_contabil");
    testdb::Exec("INSERT INTO vorna_ger.empenho (codigo_empenho, descricao, id_grupo_empenho) VALUES"
                 " (3106, 'Sintética', 1), (3107, 'Uma só', 1) ON CONFLICT DO NOTHING");
    testdb::Exec("INSERT INTO vorna_ger.objeto_custo (codigo_objeto_custo, descricao) VALUES (11, 'Desossa')"
                 " ON CONFLICT DO NOTHING");
    testdb::Exec("INSERT INTO vorna_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao,"
                 " codigo_conta_pai, possui_centro_custo) VALUES (100, 1, '3101', 'Insumos', NULL, 1),"
                 " (101, 1, '3102', 'Embalagens', NULL, 0), (104, 1, '3106', 'Sintética', NULL, 1),"
                 " (105, 1, '3106.1', 'Analítica', 104, 1), (106, 1, '3107', 'Uma só', NULL, 1)");
    // With two objects, account 100 can't supply one by itself, so a line without an object is
    // refused. Account 106 has one, which is filled in. Object 11 is linked to account 100, so its
    // refusal comes from the user's side of the message.
    testdb::Exec("INSERT INTO vorna_fis.conta_contabil_objeto_custo VALUES (100, 10), (100, 11), (106, 10)");
    struct Caso {
        int empenho;
        QVariant objeto;
        const char *recusa;
        QVariant objetoLancado;
    } casos[] = {
        {3101, 10, "", 10},
        {3101, 77, "Objeto Custo não permitido para o usuário ou Objeto de Custo não configurado para a conta, "
                   "verifique no Plano de Contas Unificado, aba Objeto Custo!"},
        {3101, 11, "Objeto Custo não permitido para o usuário ou Objeto de Custo não configurado para a conta, "
                   "verifique no Plano de Contas Unificado, aba Objeto Custo!"},
        {3101, QVariant(), "Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "},
        // an account without cost centre drops the object; one with a single object takes it
        {3102, 10, "", QVariant()},
        {3107, QVariant(), "", 10},
        {3106, QVariant(), "Conta Contábil inválida ou não visível no Módulo Financeiro! É necessário configurá-la "
                           "no cadastro de Plano de Contas! "},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.empenho);
        EXPECT_EQ(Lanca(c.empenho, c.objeto), QString::fromUtf8(c.recusa));
        // A refused line was already cancelled in Lanca, so the object is compared only for
        // accepted ones. Comparing as text makes a null object equal to the empty expected value.
        if (QString::fromUtf8(c.recusa).isEmpty())
            EXPECT_EQ(linhas->FieldByName("CODIGO_OBJETO_CUSTO").Value().toString(), c.objetoLancado.toString());
    }
    // the commitment's exit fixes the account's one object
    linhas->Append();
    linhas->FieldByName("CODIGO_EMPENHO").SetValue(3107);
    EXPECT_TRUE(custo->DBEdit3Exit(custo->DBEdit3));
    EXPECT_EQ(linhas->FieldByName("CODIGO_OBJETO_CUSTO").AsInteger(), 10);
    // With one possible object there is nothing to choose, so the lookup button is switched off.
    EXPECT_FALSE(custo->b_objeto->Enabled());
    linhas->Cancel();
}

} // namespace
