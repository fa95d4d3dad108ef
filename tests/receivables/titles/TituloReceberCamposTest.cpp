// The receivable title record's field exits and lookups over the list's row:
// inactive entities and cost accounts refused with their exact text, the
// cost-object rule of a ledger account, the collection kind's bank, the
// account number that several accounts share, the invoice check before a
// slip, the refresh that rewrites nothing, and a title made inside the
// returns wizard's transaction.
#include "ReceberFixture.h"
#include "frame/forms/C_PesquisaGlobal5.h"
#include "receivables/titles/U_DevolucaoMercadoriaAssistente.h"
#include "receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"
#include "platform/ui/UiTesting.h"

using namespace recebertest;
using namespace ui;

namespace {

// Adds to the Receber fixture the record form, the global lookup form and the rows these tests
// look up. A test usually takes a row from Novo, sets fields by code and calls the form's exit
// handler itself, so apart from the Tab test at the end no focus change is involved. The row is
// cancelled when the checks are done, so it is not left in edit.
class Campos : public Receber {
protected:
    void SetUp() override {
        Receber::SetUp();
        detalhe = lista->F_Titulo_Receber_Novo_Detalhe;
        // The lookup form is a global that may already exist. It is created here only when
        // missing, and proprioPesquisa records that so TearDown frees just what this fixture made.
        if (!F_PesquisaGlobal5) {
            F_PesquisaGlobal5 = CreateForm<TF_PesquisaGlobal5>(nullptr);
            proprioPesquisa = true;
        }
        // Function-local static: the rows go in once per process, not once per test. Running the
        // inserts for a second test would repeat the same keys.
        static bool semeado = false;
        if (!semeado) {
            // The accounts 5102 to 5106 and 5110 exist both as cost accounts (empenho) and as
            // ledger accounts (conta_contabil) with matching states, so one number can be tried
            // under either chart. 5102 is inactive, 5103 is not for the financial module, 5104 has
            // one cost object, 5106 has two and 5105 has none. 5110 becomes a parent through
            // account 8111.
            const char *sql[] = {
                "INSERT INTO vorna_ven.entidade (id_entidade, codigo_entidade, nome, cpf_cnpj, ativa) VALUES"
                " (920, 920, 'Agente Ativo', '11222333000181', 1), (921, 921, 'Agente Inativo', '11444777000161', 0)",
                "INSERT INTO vorna_fin.representante (codigo_representante, id_entidade, razao_social) VALUES"
                " (20, 920, 'AGENTE ATIVO'), (21, 921, 'AGENTE INATIVO')",
                "INSERT INTO vorna_fin.cliente (codigo_cliente, id_entidade, razao_social, cgc) VALUES"
                " (13, 910, 'OUTRO CLIENTE', '33.000.167/0001-01')",
                "INSERT INTO vorna_ger.empenho (codigo_empenho, descricao, id_grupo_empenho, ativo,"
                " tipo_empenho_financeiro) VALUES (5102, 'Receita desativada', 3, 0, 1),"
                " (5103, 'Receita fora do financeiro', 3, 1, 0), (5104, 'Receita com rateio', 3, 1, 1),"
                " (5105, 'Receita sem centro', 3, 1, 1), (5106, 'Receita de vários objetos', 3, 1, 1)",
                "INSERT INTO vorna_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES"
                " (71, 'Desossa', 1), (72, 'Abate', 1), (73, 'Objeto parado', 0)",
                "INSERT INTO vorna_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao,"
                " ativa, possui_centro_custo, tipo_empenho_financeiro) VALUES"
                " (8101, 1, '5101', 'Venda de couro', 1, 0, 1), (8102, 1, '5102', 'Desativada', 0, 0, 1),"
                " (8103, 1, '5103', 'Fora', 1, 0, 0), (8104, 1, '5104', 'Com rateio', 1, 1, 1),"
                " (8105, 1, '5105', 'Sem centro', 1, 0, 1), (8106, 1, '5106', 'Vários', 1, 1, 1),"
                " (8110, 1, '5110', 'Sintética', 1, 0, 1), (8111, 1, '51101', 'Filha', 1, 0, 1)",
                "UPDATE vorna_fis.conta_contabil SET codigo_conta_pai = 8110 WHERE codigo_conta_contabil = 8111",
                "INSERT INTO vorna_ger.empenho (codigo_empenho, descricao, id_grupo_empenho, ativo,"
                " tipo_empenho_financeiro) VALUES (5110, 'Sintética', 3, 1, 1)",
                "INSERT INTO vorna_fis.conta_contabil_objeto_custo VALUES (8104, 71), (8106, 71), (8106, 72)",
                "INSERT INTO vorna_fin.banco (codigo_banco, nome) VALUES (903, 'Banco Repetido'), (904, 'Outro Banco')",
                "INSERT INTO vorna_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia) VALUES"
                " (903, 903, '3'), (904, 904, '4')",
                // one number twice under bank 903, once under bank 904
                "INSERT INTO vorna_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa,"
                " numero_conta, nome) VALUES (9040, 903, 1, '555-5', 'Movimento'), (9041, 903, 1, '555-5',"
                " 'Cobrança'), (9042, 904, 1, '555-5', 'Do outro banco'), (9043, 904, 1, '666-6', 'Única')",
                "UPDATE vorna_fin.banco SET sequencial_conta_corrente = 9043 WHERE codigo_banco = 904",
                "UPDATE vorna_fin.especie_cobranca SET codigo_banco = 904 WHERE id_especie_cobranca = 1",
                "INSERT INTO vorna_mat.nota_saida (sequencial_nota_saida, codigo_empresa, numero_nota) VALUES"
                " (61, 1, 4411), (62, 1, 4412)",
                "INSERT INTO vorna_nfe.nota_fiscal (id_nota_fiscal, sequencial_nota_saida, numero_documento,"
                " situacao) VALUES (61, 61, 4411, 'A'), (62, 62, 4412, 'P')",
            };
            // Run in array order: entities come before the agents that name them, banks before
            // branches and accounts, and the updates come after the rows they change or point to.
            // The text is decoded as UTF-8 because the descriptions carry accents that are
            // compared later.
            for (const char *s : sql)
                testdb::Exec(QString::fromUtf8(s));
            semeado = true;
        }
        // Outside the guard, so it runs before each test. Some tests switch plano_contas_unificado
        // to 1 and do not switch it back; without this line the next test would start under the
        // ledger chart.
        testdb::Exec("UPDATE vorna.config_vorna SET plano_contas_unificado = 0, utiliza_empresa_local = 0,"
                     " conta_corrente_titulo_receber = 1");
    }
    // The lookup form goes first, while the base fixture is still up. A form that existed before
    // SetUp is left alone.
    void TearDown() override {
        if (proprioPesquisa) FreeAndNil(F_PesquisaGlobal5);
        Receber::TearDown();
    }
    // Searches first so that the list's query is open, then puts it into insert. The reference
    // returned is the list's own dataset, the same one the record form edits, so the caller has to
    // cancel or save the row before asking for another.
    data::TQuery &Novo() {
        Pesquisa(true, true, true);
        auto &q = *lista->Q_Titulo_Receber;
        q.Insert();
        return q;
    }
    // What a new manual title needs to be saved.
    static void Preenche(data::TDataSet &t, const char *numero, qlonglong empenho, const char *valor) {
        // The cost object is left unset on purpose of the callers: the save test below relies on
        // it being empty here to see it filled in. Collection kind 2 is the one that leaves the
        // bank free, so no bank or account is given either.
        t.FieldByName("NUMERO_TITULO").SetAsString(numero);
        t.FieldByName("CODIGO_CLIENTE").SetValue(10);
        t.FieldByName("CODIGO_EMPENHO").SetValue(empenho);
        t.FieldByName("ID_ESPECIE_COBRANCA").SetValue(2);
        t.FieldByName("DATA_VENCIMENTO_ORIGINAL").SetValue(QDate(2030, 12, 31));
        t.FieldByName("DATA_VENCIMENTO").SetValue(QDate(2030, 12, 31));
        t.FieldByName("VALOR").SetAsCurrency(R(valor));
    }
    // Belongs to the list form; the fixture borrows the pointer and does not free it.
    TF_Titulo_Receber_Novo_Detalhe *detalhe = nullptr;
    bool proprioPesquisa = false;
};

// Runs the exit handler of each entity field against active and inactive entities, then checks how
// the client exit fills in the assignor.
TEST_F(Campos, InactiveEntitiesAreRefusedOnLeavingTheirField) {
    struct Caso {
        const char *campo;
        qlonglong codigo;
        const char *nome, *destino;
        const char *mensagem;   // null: accepted
    };
    // Client 12 is tried through three fields, because the message names the role in which the
    // entity was typed. The texts include their trailing space, which takes part in the
    // comparison.
    const Caso casos[] = {
        {"CODIGO_CLIENTE", 10, "CASA \"BOI GORDO\", ATACADO", "RAZAO_SOCIAL_CLIENTE", nullptr},
        {"CODIGO_CLIENTE", 12, "CLIENTE INATIVO", "RAZAO_SOCIAL_CLIENTE",
         "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
        {"CODIGO_CEDENTE", 12, "CLIENTE INATIVO", "RAZAO_SOCIAL_CEDENTE",
         "Atenção! Esse Cedente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
        {"CODIGO_CLIENTE_EMITENTE", 12, "CLIENTE INATIVO", "EMITENTE",
         "Atenção! Esse Emitente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
        {"CODIGO_REPRESENTANTE", 20, "AGENTE ATIVO", "RAZAO_SOCIAL_REPRESENTANTE", nullptr},
        {"CODIGO_REPRESENTANTE", 21, "AGENTE INATIVO", "RAZAO_SOCIAL_REPRESENTANTE",
         "Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
    };
    // Maps the column to the exit handler of its edit. A column used in casos needs an entry here:
    // operator[] would otherwise create an empty function, and calling it throws
    // std::bad_function_call instead of the expected abort.
    std::map<QString, std::function<void()>> saida = {
        {"CODIGO_CLIENTE", [&] { detalhe->DBEdit2Exit(detalhe->DBEdit2); }},
        {"CODIGO_CEDENTE", [&] { detalhe->edtCedenteExit(detalhe->edtCedente); }},
        {"CODIGO_CLIENTE_EMITENTE", [&] { detalhe->DBEdit14Exit(detalhe->DBEdit14); }},
        {"CODIGO_REPRESENTANTE", [&] { detalhe->DBEdit16Exit(detalhe->DBEdit16); }},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE((QString::fromLatin1(c.campo) + " " + QString::number(c.codigo)).toStdString());
        auto &q = Novo();
        q.FieldByName(c.campo).SetValue(c.codigo);
        // Drops earlier messages so that both the empty check and Last() speak of this exit alone.
        dlg->ClearMessages();
        if (c.mensagem) {
            EXPECT_THROW(saida[c.campo](), data::EAbort);
            ASSERT_FALSE(dlg->Messages().empty());
            EXPECT_EQ(dlg->Last().text, QString::fromUtf8(c.mensagem));
            EXPECT_EQ(dlg->Last().type, mtWarning);
        } else {
            saida[c.campo]();
            EXPECT_TRUE(dlg->Messages().empty());
        }
        // Checked for refused entities too: the name has already been looked up and written when
        // the abort comes, and the row is still in insert, so the user can correct the code in
        // place.
        EXPECT_EQ(q.FieldByName(c.destino).AsString(), QString::fromUtf8(c.nome));
        EXPECT_EQ(q.State(), data::TDataSetState::dsInsert);
        q.Cancel();
    }
    // the client assigns its title when no assignor is set, and its CNPJ shows
    auto &q = Novo();
    // The new row has no assignor yet, so leaving the client field copies 13 into it.
    q.FieldByName("CODIGO_CLIENTE").SetValue(13);
    detalhe->DBEdit2Exit(detalhe->DBEdit2);
    EXPECT_EQ(q.FieldByName("CODIGO_CEDENTE").AsInteger(), 13);
    EXPECT_EQ(q.FieldByName("RAZAO_SOCIAL_CEDENTE").AsString(), "OUTRO CLIENTE");
    EXPECT_EQ(detalhe->Label32->Caption(), "33.000.167/0001-01");
    // another assignor stays
    q.FieldByName("CODIGO_CLIENTE").SetValue(10);
    // The assignor is now 13 from the step before. Changing the client to 10 must not overwrite
    // it, since the copy is made only into an empty assignor.
    detalhe->DBEdit2Exit(detalhe->DBEdit2);
    EXPECT_EQ(q.FieldByName("CODIGO_CEDENTE").AsInteger(), 13);
    q.Cancel();
    // Exits work on the row in memory; after all the cancels the table must still be empty.
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.titulo_receber"), 0);
}

// The same account numbers are tried with the unified chart off and on. The setting decides which
// table is consulted, and with it the wording of the refusal.
TEST_F(Campos, CostAccountExitRefusesByTheChartInUse) {
    struct Caso {
        int unificado;
        qlonglong empenho;
        const char *mensagem;   // null: accepted
    };
    // 5110 is refused under the unified chart because 8111 names it as parent, so it is not at the
    // last level. The other numbers meet the same condition under both charts, with a different
    // text.
    const Caso casos[] = {
        {0, 5101, nullptr},
        {0, 5102, "Empenho Desativado!!"},
        {0, 5103, "Empenho não ativado para Financeiro!!"},
        {1, 5101, nullptr},
        {1, 5110, "Não pode haver lançamentos para conta 5110 porque ela não é do Ultimo Nível"},
        {1, 5102, "Conta Contábil Desativada!!"},
        {1, 5103, "Conta Contábil não ativada para Financeiro!!"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE((QString::number(c.unificado) + " " + QString::number(c.empenho)).toStdString());
        // Set before the search and the insert, so the row is opened and the exit run under the
        // same chart.
        testdb::Exec("UPDATE vorna.config_vorna SET plano_contas_unificado = $1", {c.unificado});
        auto &q = Novo();
        q.FieldByName("CODIGO_EMPENHO").SetValue(c.empenho);
        dlg->ClearMessages();
        if (c.mensagem) {
            EXPECT_THROW(detalhe->DBEdit3Exit(detalhe->DBEdit3), data::EAbort);
            ASSERT_FALSE(dlg->Messages().empty());
            EXPECT_EQ(dlg->Last().text, QString::fromUtf8(c.mensagem));
            EXPECT_EQ(dlg->Last().type, mtWarning);
        } else {
            detalhe->DBEdit3Exit(detalhe->DBEdit3);
            EXPECT_TRUE(dlg->Messages().empty());
            EXPECT_EQ(q.FieldByName("DESCRICAO_EMPENHO").AsString(), "Venda de couro");
        }
        q.Cancel();
    }
}

// Calls the ledger account rule directly and checks its three outcomes: one linked object is
// taken, several leave the choice open, and an account without a cost centre admits none.
TEST_F(Campos, LedgerAccountDecidesTheCostObject) {
    struct Caso {
        qlonglong empenho;
        QVariant objeto;    // the row's cost object afterwards
        bool livre;         // field editable and button enabled
    };
    const Caso casos[] = {
        {5104, 71, false},         // one object: taken and locked
        {5106, QVariant(), true},  // several: the user chooses
        {5105, QVariant(), false}, // no cost centre: cleared and locked
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.empenho);
        auto &q = Novo();
        // Gives each case a starting value that the rule has to deal with. 5104 starts with 73 and
        // must end with 71; 5106 starts empty and must stay so; 5105 has 73 cleared and then 72
        // set, so a null afterwards shows that the rule removed it.
        q.FieldByName("CODIGO_OBJETO_CUSTO").SetValue(73);
        if (!c.objeto.isValid()) q.FieldByName("CODIGO_OBJETO_CUSTO").Clear();
        if (c.empenho == 5105) q.FieldByName("CODIGO_OBJETO_CUSTO").SetValue(72);
        // The method takes the account number as a double, hence the cast. SetUp left the unified
        // chart off, so the rule is exercised here without depending on that setting.
        detalhe->verifica_conta_contabil(double(c.empenho));
        if (c.objeto.isValid()) {
            EXPECT_EQ(q.FieldByName("CODIGO_OBJETO_CUSTO").AsInteger(), c.objeto.toInt());
            EXPECT_EQ(q.FieldByName("DESCRICAO_OBJETO_CUSTO").AsString(), "Desossa");
        } else {
            EXPECT_TRUE(q.FieldByName("CODIGO_OBJETO_CUSTO").IsNull());
        }
        // The edit is locked through ReadOnly and the button through Enabled, so the two are
        // compared with livre in opposite senses.
        EXPECT_EQ(detalhe->DBEdit15->ReadOnly(), !c.livre);
        EXPECT_EQ(detalhe->b_objeto_custo->Enabled(), c.livre);
        q.Cancel();
    }
    // an inactive object is refused on leaving its field
    auto &q = Novo();
    q.FieldByName("CODIGO_OBJETO_CUSTO").SetValue(73);
    dlg->ClearMessages();
    // Object 73 was seeded inactive. The rule above is not involved here: the refusal comes from
    // the exit of the cost object field.
    EXPECT_THROW(detalhe->DBEdit15Exit(detalhe->DBEdit15), data::EAbort);
    EXPECT_EQ(dlg->Last().text, QStringLiteral("Objeto de Custo Desativado!!"));
    q.Cancel();
}

// A save with the unified chart takes the ledger account's one cost object.
TEST_F(Campos, SaveTakesTheOneCostObjectOfTheLedgerAccount) {
    testdb::Exec("UPDATE vorna.config_vorna SET plano_contas_unificado = 1");
    auto &q = Novo();
    // Account 5104 is linked to object 71 alone, and Preenche sets no cost object, so a 71 in the
    // stored row can only have come from the save.
    Preenche(q, "U-1", 5104, "75.00");
    q.Post();
    q.ApplyUpdates();
    q.CommitUpdates();
    // Reads the table, not the dataset, so the row has to have gone through Post and ApplyUpdates
    // before this count.
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.titulo_receber WHERE numero_titulo = 'U-1' AND codigo_objeto_custo = 71"),
              1);
}

TEST_F(Campos, ChoosingForecastEmptiesTheClient) {
    auto &q = Novo();
    q.FieldByName("CODIGO_CLIENTE").SetValue(10);
    // Disabled beforehand so that the enabled check below proves the click turned the edit back
    // on.
    detalhe->DBEdit2->SetEnabled(false);
    q.FieldByName("ORIGEM").SetAsString("P");   // "Previsões" chosen
    detalhe->AdrockDBRadioGroup1Click(detalhe->AdrockDBRadioGroup1);
    EXPECT_TRUE(q.FieldByName("CODIGO_CLIENTE").IsNull());
    EXPECT_TRUE(detalhe->DBEdit2->Enabled());
    EXPECT_TRUE(detalhe->DBEdit14->Enabled());
    q.Cancel();
    // a stored forecast keeps its client when shown in edit
    Titulo(76, "P-76", "10.00", 10, "origem = 'P'");
    Pesquisa(true, true, true);
    ASSERT_TRUE(q.Locate("CHAVE", 76));
    // In edit, not insert. The same click that emptied the client of a new row must keep client 10
    // of a stored one, otherwise just showing a forecast would change it.
    q.Edit();
    detalhe->AdrockDBRadioGroup1Click(detalhe->AdrockDBRadioGroup1);
    EXPECT_EQ(q.FieldByName("CODIGO_CLIENTE").AsInteger(), 10);
    q.Cancel();
}

TEST_F(Campos, CollectionKindBringsItsBankAndCharges) {
    auto &q = Novo();
    // Starts from bank 903 and its account 9040, so the exit has something to replace. Kind 1 was
    // tied to bank 904 in SetUp, and bank 904 names 9043 as its account, which gives number 666-6.
    q.FieldByName("SEQUENCIAL_CONTA_CORRENTE").SetValue(9040);
    q.FieldByName("NUMERO_CONTA").SetAsString("555-5");
    q.FieldByName("CODIGO_BANCO").SetValue(903);
    q.FieldByName("ID_ESPECIE_COBRANCA").SetValue(1);
    detalhe->DBEdit8Exit(detalhe->DBEdit8);
    // the kind's bank and that bank's own account
    EXPECT_EQ(q.FieldByName("CODIGO_BANCO").AsInteger(), 904);
    EXPECT_EQ(q.FieldByName("NOME_BANCO").AsString(), "Outro Banco");
    EXPECT_EQ(q.FieldByName("SEQUENCIAL_CONTA_CORRENTE").AsLargeInt(), 9043);
    EXPECT_EQ(q.FieldByName("NUMERO_CONTA").AsString(), "666-6");
    // The kind dictates the bank, so both ways of changing it, the edit and the lookup button, are
    // closed.
    EXPECT_FALSE(detalhe->DBEdit27->Enabled());
    EXPECT_FALSE(detalhe->b_banco->Enabled());
    // The kind's charges are kept in members of the form and not yet in the row, whose value has
    // not been typed.
    EXPECT_EQ(detalhe->mora, R("2"));
    EXPECT_EQ(detalhe->multa, R("10"));
    EXPECT_EQ(q.FieldByName("DESCRICAO_ESPECIE_COBRANCA").AsString(), QStringLiteral("Cobrança"));
    // a portfolio kind frees the bank and drops the charges
    q.FieldByName("ID_ESPECIE_COBRANCA").SetValue(2);
    detalhe->DBEdit8Exit(detalhe->DBEdit8);
    EXPECT_TRUE(detalhe->DBEdit27->Enabled());
    // The account came with the previous kind's bank, so it must not survive the change to a kind
    // that has no bank of its own.
    EXPECT_TRUE(q.FieldByName("SEQUENCIAL_CONTA_CORRENTE").IsNull());
    EXPECT_EQ(detalhe->mora, data::Currency());
    EXPECT_TRUE(detalhe->DBEdit6->Enabled());
    // With no kind the exit does not abort; it writes a fixed description in place of a name.
    q.FieldByName("ID_ESPECIE_COBRANCA").Clear();
    detalhe->DBEdit8Exit(detalhe->DBEdit8);
    EXPECT_EQ(q.FieldByName("DESCRICAO_ESPECIE_COBRANCA").AsString(), "< Todos >");
    q.Cancel();
}

TEST_F(Campos, AccountNumberSharedByTwoAccountsOpensTheLookup) {
    auto &q = Novo();
    // Types a bank and an account number and leaves the number field. PesquisarConta has to be
    // raised before each call because the exit lowers it again, as checked further down.
    auto digita = [&](qlonglong banco, const char *numero) {
        q.FieldByName("CODIGO_BANCO").SetValue(banco);
        q.FieldByName("NUMERO_CONTA").SetAsString(numero);
        detalhe->PesquisarConta = true;
        detalhe->DBEdit17Exit(detalhe->DBEdit17);
    };
    // one account of that number under the bank: taken at once
    digita(904, "555-5");
    EXPECT_EQ(q.FieldByName("SEQUENCIAL_CONTA_CORRENTE").AsLargeInt(), 9042);
    EXPECT_EQ(q.FieldByName("NOME_CONTA_CORRENTE").AsString(), "Do outro banco");
    EXPECT_TRUE(dlg->ModalFormNames.empty());
    // two: the warning, then the lookup over that bank's accounts
    int linhas = -1;
    // The hook runs while the lookup is open and must close it through one of its buttons. linhas
    // starts at -1, so a lookup that does not open is told apart from one with no rows.
    dlg->OnModal = [&](TCustomForm *f) {
        auto *p = dynamic_cast<TF_PesquisaGlobal5 *>(f);
        ASSERT_NE(p, nullptr);
        linhas = p->Query->RecordCount();
        p->Cancela1->Click();
    };
    digita(903, "555-5");
    EXPECT_EQ(dlg->Last().text, QStringLiteral("Existem várias contas correntes com o número informado..\r Informe a "
                                               "conta corrente desejada na pesquisa a seguir!"));
    // Accounts 9040 and 9041 share the number under bank 903. Account 9042 has it too but belongs
    // to bank 904, so a count of 3 would mean the bank filter was lost.
    EXPECT_EQ(linhas, 2);
    // cancelled: no number
    EXPECT_TRUE(q.FieldByName("NUMERO_CONTA").IsNull());
    EXPECT_TRUE(q.FieldByName("NOME_CONTA_CORRENTE").IsNull());
    // chosen: the account's key, number and name
    dlg->OnModal = [&](TCustomForm *f) {
        auto *p = dynamic_cast<TF_PesquisaGlobal5 *>(f);
        ASSERT_TRUE(p->Query->Locate("ID", 9041));
        p->OK1->Click();
    };
    // Same input as before, now with a choice. Taking 9041 and not the first account, 9040, shows
    // that the selected row is what counts.
    digita(903, "555-5");
    EXPECT_EQ(q.FieldByName("SEQUENCIAL_CONTA_CORRENTE").AsLargeInt(), 9041);
    EXPECT_EQ(q.FieldByName("NUMERO_CONTA").AsString(), "555-5");
    EXPECT_EQ(q.FieldByName("NOME_CONTA_CORRENTE").AsString(), QStringLiteral("Cobrança"));
    EXPECT_FALSE(detalhe->PesquisarConta);
    // an empty number clears the account
    digita(903, "");
    // digita left an empty string; this makes the field null and leaves it again, so both forms of
    // an empty number go through the exit.
    q.FieldByName("NUMERO_CONTA").Clear();
    detalhe->PesquisarConta = true;
    detalhe->DBEdit17Exit(detalhe->DBEdit17);
    EXPECT_TRUE(q.FieldByName("SEQUENCIAL_CONTA_CORRENTE").IsNull());
    q.Cancel();
    // the name of an account by its key
    Novo();
    // Looks the account up by its key, with no bank or number in the row. The result tells whether
    // the key exists: 9043 fills in the name, 99999 returns false.
    EXPECT_TRUE(detalhe->BuscarDadosConta(9043));
    EXPECT_EQ(lista->Q_Titulo_Receber->FieldByName("NOME_CONTA_CORRENTE").AsString(), QStringLiteral("Única"));
    EXPECT_FALSE(detalhe->BuscarDadosConta(99999));
    lista->Q_Titulo_Receber->Cancel();
}

TEST_F(Campos, CompanyNotPermittedIsRefused) {
    auto &q = Novo();
    q.FieldByName("CODIGO_EMPRESA").SetValue(9);
    dlg->ClearMessages();
    EXPECT_THROW(detalhe->DBEdit30Exit(detalhe->DBEdit30), data::EAbort);
    EXPECT_EQ(dlg->Last().text, QStringLiteral("Empresa não encontrada ou não permitida para o usuário!"));
    // The refused row is still in insert, so the code can be corrected to a permitted company and
    // the exit repeated on it.
    q.FieldByName("CODIGO_EMPRESA").SetValue(2);
    detalhe->DBEdit30Exit(detalhe->DBEdit30);
    EXPECT_EQ(q.FieldByName("RAZAO_SOCIAL_EMPRESA").AsString(), "Filial Teste");
    q.Cancel();
}

TEST_F(Campos, SlipOfAnInvoiceNotAuthorisedIsRefused) {
    Titulo(70, "NF-70", "100.00", 10, "origem = 'F'");
    Titulo(71, "NF-71", "100.00", 10, "origem = 'F'");
    Titulo(72, "D-72", "100.00", 10);
    testdb::Exec("INSERT INTO vorna_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_pedido,"
                 " sequencial_nota_saida) VALUES (70, 1, 61), (71, 1, 62)");
    dlg->ClearMessages();
    // Title 70 is linked to invoice 61, whose situation is 'A', and title 72 has no link, so
    // neither raises anything. Title 71 leads to invoice 62 in situation 'P'. The message quotes
    // its number, 4412, and not its key.
    detalhe->VerificaSituacaoNota(70);   // authorised
    detalhe->VerificaSituacaoNota(72);   // no invoice
    EXPECT_TRUE(dlg->Messages().empty());
    EXPECT_THROW(detalhe->VerificaSituacaoNota(71), data::EAbort);
    EXPECT_EQ(dlg->Last().text,
              QStringLiteral("Só é possível visualizar o boleto se a Nota Fiscal 4412 estiver Autorizada! Por favor, verifique!"));
    EXPECT_EQ(dlg->Last().type, mtError);
    // in a batch slip run the problem is raised to the run
    detalhe->ImpressaoBoletoPelaTelaTituloReceber = true;
    dlg->ClearMessages();
    try {
        detalhe->VerificaSituacaoNota(71);
        ADD_FAILURE() << "no error";
    } catch (const data::EAbort &) {
        ADD_FAILURE() << "silent abort";
    } catch (const data::Exception &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Só é possível visualizar o boleto se a Nota Fiscal 4412 estiver Autorizada!"));
    }
    EXPECT_TRUE(dlg->Messages().empty());
    // Lowered again before the record is shown, so what follows works on the form in its normal
    // mode.
    detalhe->ImpressaoBoletoPelaTelaTituloReceber = false;
    // the billing title's document shows on the record
    Pesquisa(true, true, true);
    ASSERT_TRUE(lista->Q_Titulo_Receber->Locate("CHAVE", 70));
    lista->Q_Titulo_Receber->Edit();
    // Runs the show handler directly. The caption must be document number 4411, reached from title
    // 70 through its link to invoice 61.
    detalhe->FormShow(detalhe);
    EXPECT_TRUE(detalhe->DBText26->Visible());
    EXPECT_EQ(detalhe->DBText26->Caption(), "4411");
    lista->Q_Titulo_Receber->Cancel();
}

TEST_F(Campos, RefreshReadsTheTitleWithoutWritingIt) {
    Titulo(75, "R-75", "300.00", 10);
    Pesquisa(true, true, true);
    auto &q = *lista->Q_Titulo_Receber;
    ASSERT_TRUE(q.Locate("CHAVE", 75));
    q.Edit();
    // another screen changed the title in the database meanwhile
    testdb::Exec("UPDATE vorna_fin.titulo_receber SET valor = 280, observacao = 'abatido'"
                 " WHERE sequencial_titulo_receber = 75");
    // PostgreSQL gives a new xmin to each row version, even when an UPDATE writes equal values.
    // Taken after the outside change and before the refresh, it reveals a rewrite that comparing
    // columns would miss.
    const QVariant antes = testdb::Scalar("SELECT xmin::text FROM vorna_fin.titulo_receber WHERE "
                                          "sequencial_titulo_receber = 75");
    detalhe->AtualizaTituloReceber();
    EXPECT_EQ(q.FieldByName("VALOR").AsCurrency(), R("280"));
    EXPECT_EQ(q.FieldByName("OBSERVACAO").AsString(), "abatido");
    EXPECT_EQ(q.FieldByName("VALOR_ATUALIZADO").AsCurrency(), R("280"));
    // The fields now differ from what was first loaded, yet they hold what the database holds, so
    // nothing may be pending. The row also stays in edit, so the user can go on working.
    EXPECT_FALSE(q.UpdatesPending());
    EXPECT_EQ(q.State(), data::TDataSetState::dsEdit);
    // the title row itself was not written again
    EXPECT_EQ(testdb::Scalar("SELECT xmin::text FROM vorna_fin.titulo_receber WHERE sequencial_titulo_receber = 75"),
              antes);
    // The refresh must leave the update statement in place, since a later save of this row depends
    // on it.
    EXPECT_EQ(lista->Upd_Titulo_Receber->ModifySQL.join(' ').contains("UPDATE"), true);
    q.Cancel();
}

TEST_F(Campos, TitleOfTheReturnsWizardIsCommittedOrRolledBackByIt) {
    // The cancelled pass comes first. Both passes use DEV-1, so a row committed by the other order
    // would still be there when the second pass expects a count of 0.
    for (const bool conclui : {false, true}) {
        SCOPED_TRACE(conclui);
        auto *assistente = CreateForm<TF_DevolucaoMercadoriaAssistente>(nullptr);
        bool perguntou = false;
        dlg->OnModal = [&](TCustomForm *f) {
            auto *d = dynamic_cast<TF_Titulo_Receber_Novo_Detalhe *>(f);
            ASSERT_NE(d, nullptr);
            EXPECT_TRUE(d->ModoDevolucao());
            Preenche(*d->Lista->Q_Titulo_Receber, "DEV-1", 5101, "90.00");
            // Counts the messages around the save: one more means the record asked or reported
            // something, which is not expected when the wizard opens it.
            const size_t n = dlg->Messages().size();
            d->B_Grava->Click();
            perguntou = dlg->Messages().size() != n;
        };
        // The modal hook above runs inside this click, so the title has been saved in the wizard's
        // transaction when it returns.
        assistente->btnTituloReceber->Click();
        EXPECT_FALSE(perguntou);
        EXPECT_FALSE(assistente->titulo_devolucao);
        // written in the wizard's transaction, not yet committed
        EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.titulo_receber WHERE numero_titulo = 'DEV-1'"), 0);
        // The button decides the transaction: Concluir commits the title, Cancelar rolls it back.
        if (conclui)
            assistente->btnConcluir->Click();
        else
            assistente->btnCancelar->Click();
        assistente->Free();
        EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.titulo_receber WHERE numero_titulo = 'DEV-1'"), conclui ? 1 : 0);
    }
    // Freeing the wizard must also leave its global pointer null.
    EXPECT_EQ(F_DevolucaoMercadoriaAssistente, nullptr);
}

} // namespace

// A new title through the list's Novo: leaving the original due date by Tab
// copies it to the due date, locks that field and goes on to the index, once.
TEST_F(Campos, TabOutOfTheOriginalDueDateGoesOnToTheIndex) {
    Pesquisa(true, true, true);
    int saidas = 0;
    bool viu = false;
    dlg->OnModal = [&](TCustomForm *f) {
        // The hook is called for other modal forms as well, such as a question on leaving; those
        // are passed over.
        if (f != detalhe) return;
        viu = true;
        auto &q = *lista->Q_Titulo_Receber;
        // Wraps the real exit handler to count its calls. The original is captured by value, so
        // the wrapper can go on calling it after the property has been replaced.
        const TNotifyEvent saida = detalhe->AdrockDBDateTimeEdit2->OnExit;
        detalhe->AdrockDBDateTimeEdit2->OnExit = [&, saida](TObject *s) {
            ++saidas;
            saida(s);
        };
        user::Focus(detalhe->AdrockDBDateTimeEdit2);
        q.FieldByName("DATA_VENCIMENTO_ORIGINAL").SetAsDateTime(QDateTime(QDate(2027, 3, 15), QTime()));
        // A real Tab key, not a direct call of the handler: the due date is disabled during the
        // exit, and the focus has to pass over it to DBEdit13 without firing the exit a second
        // time.
        user::Key(detalhe->AdrockDBDateTimeEdit2, Qt::Key_Tab);
        EXPECT_EQ(saidas, 1);
        EXPECT_EQ(f->ActiveControl(), detalhe->DBEdit13);
        EXPECT_EQ(q.FieldByName("DATA_VENCIMENTO").AsDateTime().date(), QDate(2027, 3, 15));
        EXPECT_FALSE(detalhe->AdrockDBDateTimeEdit3->Enabled());
        // Put back before the hook ends, because the wrapper refers to the test's local counter,
        // while the form lives on with the list.
        detalhe->AdrockDBDateTimeEdit2->OnExit = saida;
        // The answer is given before the click, since the question comes up inside it.
        dlg->Answer(mrNo);   // leaves without saving
        user::Click(detalhe->B_Sair);
    };
    lista->B_Novo->Click();
    // The checks sit in the hook; without this one the test would pass even if the record had not
    // opened.
    EXPECT_TRUE(viu);
    EXPECT_FALSE(detalhe->Visible());
}
