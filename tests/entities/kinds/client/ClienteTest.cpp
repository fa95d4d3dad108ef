// The client record on the entity the entity record holds open: the checks
// before the client row is written, the first save with its code and kind
// link, the billing postal code confirmed before anything is written, the
// constraint messages, the close checks, the locked screen of an inactive
// entity, the credit request and the network tab.
#include "entities/kinds/client/ClienteFixture.h"

#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/C_PesquisaGlobal.h"
#include "platform/ui/UiTesting.h"

using namespace ui;
using clienteteste::Cliente;
using entidadeteste::Clica;
using entidadeteste::Fecha;

namespace {

// Looks the client up by its entity, not by its code, so a row written under an unexpected code
// would be counted too. The refusal tests expect 0 here and the successful saves expect 1.
const char *const kCliente9003 = "SELECT count(*) FROM vorna_fin.cliente WHERE id_entidade = 9003";

// Table-driven: each case starts from the filled record of Preenche, which saves by itself in
// FirstSaveTakesTheEntityCodeAndOneKindLink, and then breaks one rule through a setting, through
// some fields or through both. The refusal therefore belongs to that rule, and exactly one message
// is expected.
TEST_F(Cliente, SaveChecks) {
    struct Caso {
        const char *nome;
        std::function<void()> preparo; // run before the screen opens
        std::vector<std::pair<const char *, const char *>> campos;
        QString texto;
        TMsgDlgType tipo;
        // Cases with a plain ShowMessage have to name it here. For those the tipo of the case is
        // not compared, so its value does not matter.
        DialogMessage::Kind forma = DialogMessage::MessageDlg;
    };
    const Caso casos[] = {
        {"invoicing by method C needs the region",
         [] { testdb::Exec("UPDATE vorna.config_vorna SET calculo_faturamento = 'METODO_C'"); },
         {},
         "É necessário incluir a região de venda",
         mtWarning},
        {"more items than an invoice takes",
         {},
         {{"QUEBRA_NOTA_ITENS", "1"}, {"TOTAL_ITENS_QUEBRA", "41"}},
         "O total de itens para quebra da Nota Fiscal não pode ultrapassar 40!",
         mtWarning},
        {"no situation",
         {},
         {{"CODIGO_SITUACAO", ""}},
         "Atenção! Informe o campo Situação na aba Dados Pessoais.",
         mtError},
        {"unknown registration type",
         {},
         {{"CODIGO_TIPO_CADASTRO", "9"}},
         "Tipo Cadastro não encontrado!",
         mtCustom,
         DialogMessage::ShowMessage},
        {"credit approval needs a registration type",
         [] { testdb::Exec("UPDATE vorna.config_vorna SET aprovacao_limite_credito = 1"); },
         {},
         "Preencher o campo Tipo Cadastro !",
         mtWarning},
        {"unknown ledger account", {}, {{"CONTA", "9.9.99"}}, "Conta Contábil não cadastrada!", mtError},
        {"inactive ledger account",
         {},
         {{"CONTA", "1.1.02"}},
         "Conta Contábil informada está desativada!",
         mtError},
        {"ledger account with children, active",
         {},
         {{"CONTA", "1.1"}},
         "A conta contábil não é do último nível !",
         mtError},
        {"commercial information not of the service type",
         [] { ParametroVenda("obrig_inf_adic_pre_cadastro"); },
         {{"ID_TIPO_ATENDIMENTO", "7"}},
         "Dados da Aba \"Informações Comerciais\" não Conferem!\nVerifique o Cadastro de Tipo de "
         "Atendimento.",
         mtWarning},
        {"no sales channel",
         [] {
             // The same switch as in the case before. There the table of service-type items is
             // empty and the save stops at the commercial information; here a row for type 7
             // exists, so that check is passed and the search for a sales channel is reached.
             ParametroVenda("obrig_inf_adic_pre_cadastro");
             testdb::Exec("INSERT INTO vorna_ven.tipo_atendimento_item VALUES (1, 7, 0, NULL, NULL, NULL)");
         },
         {{"ID_TIPO_ATENDIMENTO", "7"}, {"BANDEJADO", "0"}},
         "Canal de Vendas não localizado para o Tipo de Cliente e Tipo de Atendimento, Verifique o Cadastro "
         "Tipo "
         "Cliente!",
         mtWarning},
        {"freight charged for modality 1",
         {},
         {{"COBRAR_FRETE_VENDA", "1"}, {"CODIGO_MODALIDADE_FRETE", "1"}},
         "Atenção! Só é permitido cobrar frete para as modalidades 0 e 3.",
         mtWarning},
        {"receiving time required",
         [] { ParametroVenda("obriga_inf_horario_recebimento"); },
         {},
         "Atenção! Informe o campo Horário Recebimento na aba Preferências.",
         mtError},
        {"shipping file by e-mail without layout",
         {},
         {{"ENVIAR_ARQUIVO_EXPEDICAO_EMAIL", "1"}},
         "Quando marcar o campo \"Enviar Arquivo da Expedição por e-mail no Faturamento\" é necessário "
         "informar o "
         "Layout! Por favor, verifique os campos na aba Preferências!",
         mtInformation},
        {"fixed week days missing",
         {},
         {{"UTILIZA_DIAS_FIXOS_VENCIMENTO", "1"}, {"TIPO_DIAS_PERMITIDOS", "S"}},
         "É Necessário informar os dias da semana para o vencimento!",
         mtInformation},
        {"fixed month days missing",
         {},
         {{"UTILIZA_DIAS_FIXOS_VENCIMENTO", "1"}, {"TIPO_DIAS_PERMITIDOS", "M"}},
         "É Necessário informar os dias de vencimento!",
         mtInformation},
        {"fixed month day past 31",
         {},
         {{"UTILIZA_DIAS_FIXOS_VENCIMENTO", "1"}, {"TIPO_DIAS_PERMITIDOS", "M"},
          {"DIAS_VENCIMENTO_PERMITIDOS", "5,32"}},
         "Atenção! Informe os dias de vencimento entre 1 e 31, separados por vírgula.",
         mtWarning},
        {"fixed month days with an empty part",
         {},
         {{"UTILIZA_DIAS_FIXOS_VENCIMENTO", "1"}, {"TIPO_DIAS_PERMITIDOS", "M"},
          {"DIAS_VENCIMENTO_PERMITIDOS", "5,,15"}},
         "Atenção! Informe os dias de vencimento entre 1 e 31, separados por vírgula.",
         mtWarning},
        {"billing postal code not in the register",
         {},
         {{"CEP_COBRANCA", "78099-999"}},
         "CEP não encontrado!",
         mtWarning},
    };
    // A small account tree for the CONTA cases: 1.1 is active and the parent of the other two,
    // 1.1.01 is an active leaf and 1.1.02 an inactive one. So "1.1" fails as not being of the last
    // level, "1.1.02" as inactive, and "9.9.99" is in no row at all.
    testdb::Exec(
        "INSERT INTO vorna_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao,"
        " codigo_conta_pai, ativa) VALUES (1, 1, '1.1', 'ATIVO CIRCULANTE', NULL, 1),"
        " (2, 1, '1.1.01', 'CLIENTES', 1, 1), (3, 1, '1.1.02', 'CLIENTES ANTIGOS', 1, 0)");
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Settings go back to neutral before the case's own preparation runs; the other way round
        // the preparation would be undone. A switch left on by an earlier case, such as the
        // required receiving time, could raise its message in place of the expected one.
        testdb::Exec(
            "UPDATE vorna.config_vorna SET calculo_faturamento = NULL, aprovacao_limite_credito = 0");
        testdb::Exec("DELETE FROM vorna_ven.parametros");
        testdb::Exec("DELETE FROM vorna_ven.tipo_atendimento_item");
        // Most cases give {} here, and calling an empty std::function throws, hence the test
        // before the call.
        if (c.preparo) c.preparo();
        Abre(9003, [&](TF_Entidade2_Cliente *f) {
            // A failed ASSERT leaves this lambda and not the test: the statements after Abre, and
            // the remaining cases, still run. An insert state shows that entity 9003 has no client
            // yet, which also proves that the earlier cases wrote none.
            ASSERT_EQ(f->qryCliente->State(), data::TDataSetState::dsInsert);
            Preenche(f);
            // The case's values go in after Preenche, otherwise the valid ones would overwrite
            // them. They are written in the order listed.
            for (const auto &[campo, valor] : c.campos)
                f->qryCliente->FieldByName(campo).SetAsString(QString::fromUtf8(valor));
            // Drops whatever was shown while opening and filling, so that the count below belongs
            // to the click alone.
            dlg.ClearMessages();
            Clica(f->B_Grava);
            // One message means that the save stops at the first failed check and does not collect
            // the others. It is an ASSERT because Last() below needs a message to read.
            ASSERT_EQ(dlg.Messages().size(), 1u) << dlg.Texts().join(" | ").toStdString();
            EXPECT_EQ(dlg.Last().text, c.texto);
            EXPECT_EQ(dlg.Last().kind, c.forma);
            if (c.forma == DialogMessage::MessageDlg) EXPECT_EQ(dlg.Last().type, c.tipo);
            // the row stays as typed, for the user to correct
            EXPECT_TRUE(basecomum::EmEdicao(f->qryCliente.get()));
            // mrNone means that the refusal did not end the screen with a result.
            EXPECT_EQ(f->ModalResult(), mrNone);
        });
        Confirma();
        EXPECT_EQ(Conta(kCliente9003), 0);
        // The change log is not emptied between the cases, so this count also covers the cases
        // that ran before: a refused save must leave no trace there either.
        EXPECT_EQ(Conta("SELECT count(*) FROM vorna.parametro_log WHERE nome_tabela = 'VORNA_FIN.CLIENTE'"),
                  0);
    }
}

// Two refusals on one screen, each bringing its own tab to the front. The receiving time is
// required from the start and stays unfilled, so the first click breaks two rules at once, and
// landing on the personal data tab shows that the situation is checked first.
TEST_F(Cliente, RefusalsPointAtTheirTabAndField) {
    ParametroVenda("obriga_inf_horario_recebimento");
    Abre(9003, [&](TF_Entidade2_Cliente *f) {
        Preenche(f);
        // Starts from a tab that neither refusal leads to; otherwise the right tab could be in
        // front by chance.
        f->PageControl1->SetActivePage(f->tsRede);
        f->qryCliente->FieldByName("CODIGO_SITUACAO").Clear();
        EXPECT_FALSE(Clica(f->B_Grava));
        EXPECT_EQ(f->PageControl1->ActivePage(), f->tsDadosPessoais);
        // Fills the situation in again, which leaves the receiving time as the rule still broken.
        Preenche(f);
        EXPECT_FALSE(Clica(f->B_Grava));
        EXPECT_EQ(f->PageControl1->ActivePage(), f->tsPreferencias);
    });
}

// Both sides of the limit on the same row: 41 items are refused and 40 are saved.
TEST_F(Cliente, ItemsUpToTheInvoiceLimitPassAndMoreAreReset) {
    Abre(9003, [&](TF_Entidade2_Cliente *f) {
        Preenche(f);
        f->qryCliente->FieldByName("QUEBRA_NOTA_ITENS").SetAsInteger(1);
        f->qryCliente->FieldByName("TOTAL_ITENS_QUEBRA").SetAsInteger(41);
        EXPECT_FALSE(Clica(f->B_Grava));
        // This refusal also changes the row: the total is put to 0, so the user has to type a new
        // number. The next line does that with 40, the highest value accepted.
        EXPECT_EQ(f->qryCliente->FieldByName("TOTAL_ITENS_QUEBRA").AsInteger(), 0);
        f->qryCliente->FieldByName("TOTAL_ITENS_QUEBRA").SetAsInteger(40);
        // The passing side of the freight rule as well: modality 3 may charge freight, while
        // modality 1 is refused in SaveChecks.
        f->qryCliente->FieldByName("COBRAR_FRETE_VENDA").SetAsInteger(1);
        f->qryCliente->FieldByName("CODIGO_MODALIDADE_FRETE").SetAsInteger(3);
        EXPECT_TRUE(Clica(f->B_Grava)) << dlg.Texts().join(" | ").toStdString();
    });
    Confirma();
    EXPECT_EQ(Valor("SELECT total_itens_quebra FROM vorna_fin.cliente WHERE codigo_cliente = 9003").toInt(),
              40);
}

// Follows one client through its life: the unsaved row with its defaults, the first save, then a
// second opening with a change. The second half depends on the first, as it needs the stored
// client.
TEST_F(Cliente, FirstSaveTakesTheEntityCodeAndOneKindLink) {
    testdb::Exec("UPDATE vorna_fin.parametros SET percentual_mora_diaria = 0.0333");
    // Counts the links of the entity to the kind with code 1. It is run after each of the two
    // saves and must give 1 both times: the first save creates the link and the second must not
    // add another.
    const QString link =
        "SELECT count(*) FROM vorna_ven.relacionamento_entidade r JOIN vorna_ven.tipo_entidade t"
        " ON t.id_tipo_entidade = r.id_tipo_entidade WHERE r.id_entidade = 9003 AND"
        " t.codigo_tipo_entidade = 1";
    Abre(9003, [&](TF_Entidade2_Cliente *f) {
        data::TQuery *q = f->qryCliente.get();
        // a new client's row with its defaults, no code before the first save
        EXPECT_EQ(q->State(), data::TDataSetState::dsInsert);
        EXPECT_TRUE(q->FieldByName("CODIGO_CLIENTE").IsNull());
        EXPECT_EQ(q->FieldByName("ORIGEM").AsString(), "C");
        EXPECT_EQ(q->FieldByName("ESPECIE_PAGAMENTO").AsString(), "CO");
        EXPECT_EQ(q->FieldByName("CEP_COBRANCA").AsString(), "74003-010");
        EXPECT_EQ(q->FieldByName("CNPJ_COBRANCA").AsString(), "33.009.911/0025-06");
        EXPECT_EQ(f->Label5->Caption(), "CNPJ");
        // "&Grava" waits for the user's first change
        EXPECT_FALSE(f->B_Grava->Enabled());
        Preenche(f);
        // Preenche writes to the row, and that change is what opens the button; a click before it
        // would find the button disabled.
        EXPECT_TRUE(f->B_Grava->Enabled());
        EXPECT_TRUE(Clica(f->B_Grava)) << dlg.Texts().join(" | ").toStdString();
        EXPECT_EQ(f->ModalResult(), mrOk);
    });
    Confirma();
    // Read from the table and not from the screen, to see what was really stored. The code was
    // null before the save and is now 9003, the same number as the entity.
    const auto r = testdb::Rows(
        "SELECT codigo_cliente, razao_social, tipo_pessoa, sequencial_situacao_cliente,"
        " codigo_cidade_cobranca, inscricao_estadual FROM vorna_fin.cliente WHERE id_entidade = 9003");
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0][0].toString(), "9003");
    EXPECT_EQ(r[0][1].toString(), "CASA DE CARNES BETA");
    EXPECT_EQ(r[0][2].toString(), "J");
    EXPECT_EQ(r[0][3].toString(), "1");
    EXPECT_EQ(r[0][4].toString(), "2");
    EXPECT_EQ(r[0][5].toString(), "ISENTO");
    EXPECT_EQ(Conta(link), 1);
    // Emptied between the saves, so that the rows read below come from the second one alone.
    testdb::Exec("DELETE FROM vorna.parametro_log");
    Abre(9003, [&](TF_Entidade2_Cliente *f) {
        // A stored client opens straight in editing, where a new one opens as an insert.
        EXPECT_EQ(f->qryCliente->State(), data::TDataSetState::dsEdit);
        f->qryCliente->FieldByName("OBSERVACAO").SetAsString("ENTREGAR PELA MANHÃ");
        f->qryCliente->FieldByName("SUFRAMA").SetAsString("123456789");
        EXPECT_TRUE(Clica(f->B_Grava)) << dlg.Texts().join(" | ").toStdString();
    });
    Confirma();
    EXPECT_EQ(Conta(link), 1);
    // the change log: one row per changed column, under the client's code
    const auto log =
        testdb::Rows("SELECT nome_campo, chave_tabela, id_entidade, valor_atual FROM vorna.parametro_log"
                     " WHERE nome_tabela = 'VORNA_FIN.CLIENTE' ORDER BY nome_campo");
    // Two columns were changed, so there are two rows. The query sorts by column name, which puts
    // OBSERVACAO at index 0 and SUFRAMA at index 1 whatever the order of writing.
    ASSERT_EQ(log.size(), 2);
    EXPECT_EQ(log[0][0].toString(), "OBSERVACAO");
    EXPECT_EQ(log[0][1].toString(), "9003");
    EXPECT_EQ(log[0][2].toString(), "9003");
    EXPECT_EQ(log[1][0].toString(), "SUFRAMA");
}

// For an entity of type 'E' the postal code does not hold up the save, while SaveChecks shows the
// same entity, with its usual type, refused for a billing code that is not in the register.
TEST_F(Cliente, ForeignClientSavesWithoutPostalCode) {
    // Must run before the screen opens, as the type decides the caption of the document label:
    // "CNPJ" for the firm in the first-save test, "NºDocumento" here.
    testdb::Exec("UPDATE vorna_ven.entidade SET tipo_entidade = 'E', cpf_cnpj = '9003', cep = NULL WHERE "
                 "id_entidade = 9003");
    Abre(9003, [&](TF_Entidade2_Cliente *f) {
        EXPECT_EQ(f->Label5->Caption(), "NºDocumento");
        Preenche(f);
        f->qryCliente->FieldByName("CEP_COBRANCA").SetAsString("99999-999");
        EXPECT_TRUE(Clica(f->B_Grava)) << dlg.Texts().join(" | ").toStdString();
    });
    Confirma();
    EXPECT_EQ(Conta(kCliente9003), 1);
}

// A rule kept by the table itself and not by the checks before the write. The error has to come
// back as the message meant for that rule, on the right tab, with the row still open.
TEST_F(Cliente, ConstraintOfTheRowNamesItsMessage) {
    Abre(9003, [&](TF_Entidade2_Cliente *f) {
        Preenche(f);
        f->qryCliente->FieldByName("TIPO_TROCA").Clear();
        dlg.ClearMessages();
        EXPECT_FALSE(Clica(f->B_Grava));
        ASSERT_EQ(dlg.Messages().size(), 1u);
        EXPECT_EQ(dlg.Last().text, "O tipo de troca não pode estar indefinido.");
        EXPECT_EQ(dlg.Last().caption, "Mensagem");
        // Shown as a MessageBox with a caption, unlike the MessageDlg used by nearly all the
        // refusals in SaveChecks.
        EXPECT_EQ(dlg.Last().kind, DialogMessage::MessageBox);
        EXPECT_EQ(dlg.Last().type, mtWarning);
        EXPECT_EQ(f->PageControl1->ActivePage(), f->tsPreferencias);
        EXPECT_TRUE(basecomum::EmEdicao(f->qryCliente.get()));
        // corrected, the same row goes in
        f->qryCliente->FieldByName("TIPO_TROCA").SetAsString("CH");
        EXPECT_TRUE(Clica(f->B_Grava)) << dlg.Texts().join(" | ").toStdString();
    });
    Confirma();
    EXPECT_EQ(Conta(kCliente9003), 1);
    // The save ran twice but one link exists: the refused attempt left none behind, and the
    // accepted one added its own.
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_ven.relacionamento_entidade WHERE id_entidade = 9003"), 1);
}

// A missing right does not refuse the save here. The user is warned, the old registration type is
// kept and the rest of the row is written.
TEST_F(Cliente, TypeChangeWithoutTheRightKeepsTheOldType) {
    // Gives the client a known old type, so that the 1 read at the end can be told from the 3
    // typed on the screen.
    testdb::Exec("UPDATE vorna_fin.cliente SET id_tipo_cadastro = 1 WHERE codigo_cliente = 9001");
    // Removes the rows of type 3 for all users, so the user of the test cannot hold the right
    // through any of them.
    testdb::Exec("DELETE FROM vorna_fin.tipo_cadastro_usuario WHERE id_tipo_cadastro = 3");
    Abre(9001, [&](TF_Entidade2_Cliente *f) {
        f->qryCliente->FieldByName("CODIGO_SITUACAO").SetAsString("1");
        f->qryCliente->FieldByName("CODIGO_TIPO_CADASTRO").SetAsString("3");
        dlg.ClearMessages();
        // The click must succeed even though a message appears; the warning is checked just after
        // it.
        EXPECT_TRUE(Clica(f->B_Grava)) << dlg.Texts().join(" | ").toStdString();
        ASSERT_EQ(dlg.Messages().size(), 1u);
        EXPECT_EQ(dlg.Last().text, "Você não possui Permissão para Alterar o Tipo Cadastro!");
        EXPECT_EQ(dlg.Last().type, mtWarning);
    });
    Confirma();
    EXPECT_EQ(Valor("SELECT id_tipo_cadastro FROM vorna_fin.cliente WHERE codigo_cliente = 9001").toInt(), 1);
}

// The checks on leaving, apart from those on saving. Whether an owner or an agent is asked for
// depends on the registration type, the client type and the registration date of the entity.
TEST_F(Cliente, CloseChecksOwnerAndAgent) {
    struct Caso {
        const char *nome;
        const char *cadastro;
        int tipo;
        int tipoCliente;
        QString texto; // empty: closes
    };
    // The date has a sharp edge: an entity registered on 2004-01-05 closes with neither, one
    // registered on 2004-01-06 is held back. The owner is asked for before the agent, so the
    // agent's message appears where client type 14 lifts the owner rule. Registration type 1 asks
    // for neither.
    const Caso casos[] = {
        {"owner and agent required", "2010-06-01", 2, 1, "É necessário incluir o proprietário"},
        {"type 14 needs no owner", "2010-06-01", 2, 14, "É necessário incluir o Agente de Venda!"},
        // either flag asks for both
        {"agent only", "2010-06-01", 3, 1, "É necessário incluir o proprietário"},
        {"registered on 5 January 2004", "2004-01-05", 2, 1, ""},
        {"registered the day after", "2004-01-06", 2, 1, "É necessário incluir o proprietário"},
        {"type with neither", "2010-06-01", 1, 1, ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        testdb::Exec(
            QStringLiteral("UPDATE vorna_ven.entidade SET data_cadastro = DATE '%1' WHERE id_entidade = 9001")
                .arg(c.cadastro));
        testdb::Exec(
            QStringLiteral("UPDATE vorna_fin.cliente SET id_tipo_cadastro = %1, sequencial_tipo_cliente = %2"
                           " WHERE codigo_cliente = 9001")
                .arg(c.tipo)
                .arg(c.tipoCliente));
        // A refused case adds an agent before it ends, and that row would satisfy the check of the
        // next case.
        testdb::Exec("DELETE FROM vorna_fin.cliente_representante");
        Abre(9001, [&](TF_Entidade2_Cliente *f) {
            // Takes the row out of editing, so that closing is about the owner and the agent and
            // not about unsaved data, which ExistingClientAsksToSaveOnLeaving covers.
            f->qryCliente->Cancel();
            dlg.ClearMessages();
            const bool fechou = Fecha(f);
            if (c.texto.isEmpty()) {
                EXPECT_TRUE(fechou) << dlg.Texts().join(" | ").toStdString();
                // Leaves just the lambda. The clean-up at the end of the loop body still runs, and
                // the next case follows.
                return;
            }
            EXPECT_FALSE(fechou);
            ASSERT_FALSE(dlg.Messages().empty());
            EXPECT_EQ(dlg.Last().text, c.texto);
            EXPECT_EQ(dlg.Last().type, mtWarning);
            EXPECT_EQ(f->ModalResult(), mrNone);
            // with an owner and an agent it closes
            testdb::Exec("INSERT INTO vorna_fin.cliente_proprietario VALUES (50, 9001, 'DONO', "
                         "'12345678909', 100, NULL)"
                         " ON CONFLICT DO NOTHING");
            // Needs no conflict clause, unlike the owner: this table is emptied at the top of each
            // pass, so the key is free.
            testdb::Exec("INSERT INTO vorna_fin.cliente_representante VALUES (1, 9001, 1004)");
        });
        // The owner added for closing must go before the next case, or a case that expects the
        // refusal would find one already there.
        testdb::Exec("DELETE FROM vorna_fin.cliente_proprietario");
    }
}

// Two ways into the locked screen: entity 9002 has a client row, entity 9003 has none. The second
// matters because opening an active entity without a client starts an insert, and an inactive one
// must not.
TEST_F(Cliente, InactiveEntityShowsLockedAndWritesNothing) {
    testdb::Exec(
        "INSERT INTO vorna_fin.cliente (codigo_cliente, id_entidade, razao_social, tipo_pessoa, origem)"
        " VALUES (9002, 9002, 'JOSE INATIVO', 'F', 'C')");
    for (qint64 entidade : {9002, 9003}) {
        SCOPED_TRACE(entidade);
        if (entidade == 9003)
            testdb::Exec("UPDATE vorna_ven.entidade SET ativa = 0 WHERE id_entidade = 9003");
        // Emptied after the setup statements, since SQL run directly on the database can leave log
        // rows too, as CollectionPreferencesKeepTheirHistory shows for other tables.
        testdb::Exec("DELETE FROM vorna.parametro_log");
        dlg.ClearMessages();
        Abre(
            entidade,
            [&](TF_Entidade2_Cliente *f) {
                EXPECT_FALSE(basecomum::EmEdicao(f->qryCliente.get()));
                EXPECT_FALSE(f->B_Grava->Enabled());
                // Leaving has to stay possible, as the exit button is how this test gets out of
                // the locked screen.
                EXPECT_TRUE(f->B_Sair->Enabled());
                EXPECT_FALSE(f->B_AdicionaProprietario->Enabled());
                EXPECT_TRUE(f->dbmObservacao->ReadOnly());
                // nothing puts the row into editing
                EXPECT_FALSE(Clica(f->B_AdicionaLocal) && basecomum::EmEdicao(f->qryCliente.get()));
                // Calls the save directly, past the disabled button: the method itself has to
                // refuse, and it does so without a message, as the check after the screen shows.
                EXPECT_FALSE(f->GravaCliente());
                EXPECT_TRUE(Clica(f->B_Sair));
            },
            false);
        EXPECT_TRUE(fechou);
        EXPECT_TRUE(dlg.Messages().empty()) << dlg.Texts().join(" | ").toStdString();
        Confirma();
    }
    EXPECT_EQ(Conta(kCliente9003), 0);
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna.parametro_log"), 0);
}

// The three answers on leaving with a change: No closes and drops it, Cancel stays on the screen,
// Yes saves and closes.
TEST_F(Cliente, ExistingClientAsksToSaveOnLeaving) {
    struct Caso {
        int resposta;
        bool fecha;
        const char *observacao;
    };
    // The order matters, as the cases share client 9001 and nothing is reset between them. No and
    // Cancel leave the note empty; Yes comes last because it stores "ALTERADA", which would break
    // the empty note expected by the other two.
    const Caso casos[] = {{IDNO, true, ""}, {IDCANCEL, false, ""}, {IDYES, true, "ALTERADA"}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.resposta);
        Abre(
            9001,
            [&](TF_Entidade2_Cliente *f) {
                f->qryCliente->FieldByName("CODIGO_SITUACAO").SetAsString("1");
                f->qryCliente->FieldByName("OBSERVACAO").SetAsString("ALTERADA");
                dlg.ClearMessages();
                // The answer is set before closing, because the question comes up inside Fecha and
                // is answered there.
                dlg.Answer(c.resposta);
                EXPECT_EQ(Fecha(f), c.fecha);
                ASSERT_FALSE(dlg.Messages().empty());
                // Looks at the first message and not the last, as others may follow the question
                // once it is answered.
                EXPECT_EQ(dlg.Messages().front().text, "Deseja gravar os dados?");
                EXPECT_EQ(dlg.Messages().front().caption, "Mensagem");
                // After Cancel the screen is still open with the changed row. Undoing the change
                // here keeps the question from coming up again when the screen is left.
                if (!c.fecha) f->qryCliente->Cancel();
            },
            false);
        Confirma();
        // coalesce makes a null note and an empty one compare equal, so the first two cases do not
        // depend on which of them is stored.
        EXPECT_EQ(Valor("SELECT coalesce(observacao, '') FROM vorna_fin.cliente WHERE codigo_cliente = 9001")
                      .toString(),
                  QString::fromUtf8(c.observacao));
    }
}

// The save goes through with and without the right; the right decides whether the typed limit also
// becomes a request.
TEST_F(Cliente, CreditRequestOnSaveNeedsTheRight) {
    for (bool direito : {false, true}) {
        SCOPED_TRACE(direito);
        // Each pass has to be a first save again, so everything the earlier pass may have written
        // goes first: the request, the right, the kind link, the client and its log.
        testdb::Exec("DELETE FROM vorna_fin.limite_solicitacao");
        testdb::Exec("DELETE FROM vorna_ven.permissao_analise_credito");
        testdb::Exec("DELETE FROM vorna_ven.relacionamento_entidade WHERE id_entidade = 9003");
        testdb::Exec("DELETE FROM vorna_fin.cliente WHERE codigo_cliente = 9003");
        testdb::Exec("DELETE FROM vorna.parametro_log");
        if (direito)
            testdb::Exec(
                QStringLiteral("INSERT INTO vorna_ven.permissao_analise_credito VALUES (%1, 'OPERADOR', 1)")
                    .arg(EmpresaAtual().toString()));
        Abre(9003, [&](TF_Entidade2_Cliente *f) {
            Preenche(f);
            // The limit can be typed for a new client even without the right, so it is the save
            // that tells the two cases apart.
            EXPECT_TRUE(f->DBE_LimiteCliente->Enabled());
            f->qryCliente->FieldByName("LIMITE_CREDITO_AJUSTADO").SetAsString("2500");
            EXPECT_TRUE(Clica(f->B_Grava)) << dlg.Texts().join(" | ").toStdString();
        });
        Confirma();
        const auto r =
            testdb::Rows("SELECT valor_solicitado, situacao, usuario, origem, data IS NOT NULL FROM"
                         " vorna_fin.limite_solicitacao WHERE codigo_cliente = 9003");
        ASSERT_EQ(r.size(), direito ? 1u : 0u);
        // Without the right the result is empty, and reading r[0] below would go past its end.
        if (!direito) continue;
        // Compared as amounts and not as text, so the number of decimals in the returned value
        // makes no difference.
        EXPECT_EQ(data::Currency::Parse(r[0][0].toString()), data::Currency::FromUnits(2500));
        EXPECT_EQ(r[0][1].toString(), "P");
        EXPECT_EQ(r[0][2].toString(), "OPERADOR");
        EXPECT_EQ(r[0][3].toString(), "EN");
        // The fifth column is the test data IS NOT NULL, which PostgreSQL gives as "t". The date
        // itself changes with each run and could not be compared with a fixed value.
        EXPECT_EQ(r[0][4].toString(), "t");
    }
}

TEST_F(Cliente, CreditPanelShowsTheSituation) {
    ParametroVenda("ativar_controle_anali_credito");
    // The values are put into the statement as text, which lets NULL stand as the SQL keyword
    // beside the numbers.
    for (const char *limite : {"NULL", "0", "1500"}) {
        SCOPED_TRACE(limite);
        testdb::Exec(
            QStringLiteral("UPDATE vorna_fin.cliente SET limite_credito = %1 WHERE codigo_cliente = 9001")
                .arg(QLatin1String(limite)));
        Abre(9001, [&](TF_Entidade2_Cliente *f) {
            EXPECT_TRUE(f->panLimiteCredito->Visible());
            EXPECT_EQ(f->PNL_LimiteCredHidden->Top(), 239);
            EXPECT_FALSE(f->DBE_LimiteCliente->Enabled());
            // No limit and a limit of 0 both count as pending; 1500 counts as approved. The
            // QByteArray is needed for the comparison, as == between two char pointers would
            // compare addresses and not the text.
            EXPECT_EQ(f->qryCliente->FieldByName("INFO_SITUACAO").AsString(),
                      QString::fromUtf8(QByteArray(limite) == "1500" ? "Aprovado" : "Pendente"));
        });
    }
}

// The network is built from the stored head-office CNPJ: one query finds the head office, the
// other its branches, and both must give the same picture whether a branch or the head office is
// opened.
TEST_F(Cliente, NetworkFollowsTheHeadOfficeCNPJ) {
    testdb::Exec("INSERT INTO vorna_ven.entidade (id_entidade, codigo_entidade, tipo_entidade, cpf_cnpj, "
                 "nome, fantasia, ativa,"
                 " data_cadastro) VALUES (9010, 9010, 'J', '11.222.333/0002-62', 'ALFA FILIAL DOIS', 'ALFA "
                 "2', 1, DATE "
                 "'2026-12-01'), (9011, 9011, 'J', '11.222.333/0003-43', 'ALFA FILIAL TRES', 'ALFA 3', 1, "
                 "DATE '2026-12-01')");
    testdb::Exec(
        "INSERT INTO vorna_fin.cliente (codigo_cliente, id_entidade, razao_social, cgc, cgc_matriz) VALUES"
        " (9010, 9010, 'ALFA FILIAL DOIS', '11.222.333/0002-62', '11.222.333/0001-81'),"
        " (9011, 9011, 'ALFA FILIAL TRES', '11.222.333/0003-43', '11.222.333/0001-81')");
    // The head office names itself as its own head office, so three clients now carry the same
    // cgc_matriz.
    testdb::Exec(
        "UPDATE vorna_fin.cliente SET cgc = '11.222.333/0001-81', cgc_matriz = '11.222.333/0001-81' WHERE"
        " codigo_cliente = 9001");
    Abre(9001, [&](TF_Entidade2_Cliente *f) {
        EXPECT_EQ(f->qryMatriz->FieldByName("NOME").AsString(), "FRIGORIFICO ALFA LTDA");
        // Two and not three: the head office shares the number but is not listed among its own
        // branches.
        EXPECT_EQ(f->qryFilial->RecordCount(), 2);
        EXPECT_EQ(f->dbgRede->Columns()->Items(0)->Title()->Caption(), "CNPJ");
        // changing "CNPJ da Matriz" refreshes the network at once
        f->qryCliente->FieldByName("CGC_MATRIZ").Clear();
        EXPECT_TRUE(f->qryMatriz->IsEmpty());
        EXPECT_TRUE(f->qryFilial->IsEmpty());
        // Putting the number back restores the lists without a save, so the queries follow the
        // value in the edited row and not the stored one.
        f->qryCliente->FieldByName("CGC_MATRIZ").SetAsString("11.222.333/0001-81");
        EXPECT_EQ(f->qryFilial->RecordCount(), 2);
    });
    // a branch sees its head office and every branch, itself among them
    Abre(9010, [&](TF_Entidade2_Cliente *f) {
        EXPECT_EQ(f->qryMatriz->FieldByName("NOME").AsString(), "FRIGORIFICO ALFA LTDA");
        EXPECT_EQ(f->qryFilial->RecordCount(), 2);
        EXPECT_TRUE(f->qryFilial->Locate("NOME", "ALFA FILIAL DOIS"));
    });
}

TEST_F(Cliente, HeadOfficeCNPJIsCheckedAsStored) {
    struct Caso {
        const char *cnpj;
        bool passa;
    };
    // The last two digits are check digits. For 11.222.333/0001 the weighted sums are 102 and 120;
    // modulo 11 they leave 3 and 10, and 11 minus each gives 8 and 1. So 81 passes and 82 fails.
    // For the row of nines the first sum is 522, which leaves 5 and asks for a 6, not a 9. An
    // empty number passes, as the field may stay blank.
    const Caso casos[] = {{"", true},
                          {"11.222.333/0001-81", true},
                          {"11.222.333/0001-82", false},
                          {"99.999.999/9999-99", false}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.cnpj);
        Abre(9001, [&](TF_Entidade2_Cliente *f) {
            // Written to the field with its punctuation, the form in which the table holds it, so
            // the check has to cope with dots, slash and hyphen.
            f->qryCliente->FieldByName("CGC_MATRIZ").SetAsString(QString::fromUtf8(c.cnpj));
            dlg.ClearMessages();
            EXPECT_EQ(f->ValidaCNPJMatriz(), c.passa);
            // The expected text ends in a space, which belongs to the message; the comparison is
            // exact.
            if (!c.passa) EXPECT_EQ(dlg.Last().text, "CNPJ Matriz inválido! ");
        });
    }
}

TEST_F(Cliente, EveryTabIsPresentAndOpen) {
    Abre(9001, [&](TF_Entidade2_Cliente *f) {
        // Counts the pages with hidden tabs included. Enabled and TabVisible are separate states:
        // the loop expects tsECF to be enabled, while the end of the test expects its tab to be
        // hidden.
        EXPECT_EQ(f->PageControl1->PageCount(), 19);
        for (TTabSheet *t : {f->tsInformacoesComerciais, f->tsDadosPessoais, f->tsEnderecos, f->tsRede, f->tsSuframa,
                             f->tsBloqueios, f->tsObservacoes, f->tsPreferencias, f->tsAgentes, f->tsContatos,
                             f->tsSecoes, f->tsCND, f->tsContabilidade, f->tsOcorrencias, f->tsECF})
            EXPECT_TRUE(t->Enabled()) << t->Caption().toStdString();
        // every sub-tab of the preferences is open
        for (int i = 0; i < f->pcPreferencias->PageCount(); ++i) {
            TTabSheet *t = f->pcPreferencias->Pages(i);
            EXPECT_TRUE(t->Enabled()) << t->Caption().toStdString();
        }
        EXPECT_EQ(f->tsDiasFixos->Caption(), "Dias Fixos de Vencimento");
        EXPECT_FALSE(f->tsCredito->TabVisible());
        EXPECT_FALSE(f->tsECF->TabVisible());
    });
}

} // namespace

namespace {

TEST_F(Cliente, SettingsAndRightsOnTheShownScreen) {
    auto confere = [&](bool todos) {
        Abre(9001, [&](TF_Entidade2_Cliente *f) {
            EXPECT_EQ(f->tsDependentes->TabVisible(), todos);
            EXPECT_EQ(f->tsInformacoes->TabVisible(), todos);
            EXPECT_EQ(f->tsCredito->TabVisible(), todos);
            EXPECT_EQ(f->tsECF->TabVisible(), todos);
            // an existing client's region and the head-office CNPJ follow the user's rights
            EXPECT_EQ(f->dbeRegiaoVenda->Enabled(), todos);
            // Read-only is the reverse of having the right, hence the negation.
            EXPECT_EQ(f->dbeCNPJMatriz->ReadOnly(), !todos);
            EXPECT_EQ(f->panLimiteCredito->Visible(), todos);
            EXPECT_TRUE(f->DBEdit21->Visible()); // a firm's municipal registration
        });
    };
    // Run before any setting is changed. Without this pass the second one could not show that the
    // settings are what brings the tabs up.
    confere(false);
    testdb::Exec("UPDATE vorna.config_vorna SET controla_dependente = '1', cliente_fornecedor = '1',"
                 " aprovacao_limite_credito = 1");
    testdb::Exec("INSERT INTO vorna_pdv.parametro_empresa VALUES (1)");
    testdb::Exec("UPDATE vorna_rh.funcionario SET alterar_regiao_venda = 1 WHERE username = 'OPERADOR'");
    testdb::Exec("UPDATE vorna_ven.item_setup_entidade SET altera_cnpj_matriz = 1");
    ParametroVenda("ativar_controle_anali_credito");
    confere(true);
}

// Writing a code to the row does not by itself run the exit handler of its edit, so each handler
// is called directly after its field is set. It looks the code up and puts the description into
// the row.
TEST_F(Cliente, CodeExitsFillTheDescriptions) {
    // Region 5 carries the 12.5 that appears at the end of the expected description, "Km Rota
    // 12.5". No row is added for 77, which serves as the unknown code further down.
    testdb::Exec("INSERT INTO vorna_fin.cidade_regiao VALUES (5, 1, NULL, 12.5)");
    testdb::Exec("INSERT INTO vorna_ven.setor_entrega VALUES (1, 10, 'SETOR NORTE') ON CONFLICT DO NOTHING");
    Abre(9001, [&](TF_Entidade2_Cliente *f) {
        data::TQuery *q = f->qryCliente.get();
        q->FieldByName("CODIGO_SITUACAO").SetAsString("2");
        f->DBESITUACAOExit(f->DBESITUACAO);
        EXPECT_EQ(q->FieldByName("DESCRICAO_SITUACAO").AsString(), "SUSPENSO");
        q->FieldByName("CODIGO_SETOR_ENTREGA").SetAsString("10");
        f->DBEdit19Exit(f->DBEdit19);
        EXPECT_EQ(q->FieldByName("DESCRICAO_SETOR_ENTREGA").AsString(), "SETOR NORTE");
        q->FieldByName("CODIGO_TIPO_CADASTRO").SetAsString("2");
        f->DBEdit20Exit(f->DBEdit20);
        EXPECT_EQ(q->FieldByName("DESCRICAO_TIPO_CADASTRO").AsString(), "COM SÓCIOS");
        q->FieldByName("ID_CIDADE_REGIAO").SetAsString("5");
        dlg.ClearMessages();
        f->edtRotaExit(f->edtRota);
        EXPECT_EQ(q->FieldByName("DESCRICAO_CIDADE_REGIAO").AsString(), "Cuiabá - MT - Km Rota 12.5");
        EXPECT_TRUE(dlg.Messages().empty());
        q->FieldByName("ID_CIDADE_REGIAO").SetAsString("77");
        f->edtRotaExit(f->edtRota);
        // An unknown route has to clear the description as well as warn; otherwise the text of
        // route 5 would stay beside code 77.
        EXPECT_TRUE(q->FieldByName("DESCRICAO_CIDADE_REGIAO").AsString().isEmpty());
        ASSERT_EQ(dlg.Messages().size(), 1u);
        EXPECT_EQ(dlg.Last().text.toStdString(), "ATENÇÃO! Rota não localizado, por favor verifique!");
        EXPECT_EQ(dlg.Last().type, mtWarning);
    });
}

} // namespace

namespace {

// The setting is kept at the head company, and a branch takes it from there.
TEST_F(Cliente, AutomaticAnalyticAccountsOfTheHeadCompany) {
    testdb::Exec("DELETE FROM vorna_fis.filial");
    testdb::Exec("DELETE FROM vorna_fis.parametros");
    // Pairs of head company and branch: 2 and 3 belong to 1, and 8 belongs to 7. The parameters
    // below exist for 1 and 7 alone, so any answer for a branch has to come by way of its head.
    testdb::Exec("INSERT INTO vorna_fis.filial VALUES (1, 2), (1, 3), (7, 8)");
    testdb::Exec("INSERT INTO vorna_fis.parametros (codigo_empresa, utiliza_contas_analiticas,"
                 " criar_conta_analit_cliente) VALUES (1, 1, 1), (7, 1, 0)");
    Abre(9001, [&](TF_Entidade2_Cliente *f) {
        // 2 and 3 follow company 1, which creates the accounts. 7 uses analytic accounts but does
        // not create them, and 8 follows it. 9 is in neither table and counts as no.
        const std::pair<qint64, bool> casos[] = {{1, true},  {2, true},  {3, true},
                                                 {7, false}, {8, false}, {9, false}};
        for (const auto &[empresa, cria] : casos) {
            SCOPED_TRACE(empresa);
            EXPECT_EQ(f->ContaAnaliticaAutomatica(empresa), cria);
        }
    });
}

} // namespace

namespace {

// F3 in a code edit opens its lookup when the lookup may be used; the chosen
// code and its description go into the row. (The registration type's newer
// lookup: SectorTypeAndRouteLookups.)
TEST_F(Cliente, LookupsByF3) {
    // The lookup form is a global that may already exist. It is created when missing and, at the
    // end, freed under the same condition, so a form made elsewhere is left alone.
    const bool criou = F_PesquisaGlobal == nullptr;
    if (criou) F_PesquisaGlobal = CreateForm<TF_PesquisaGlobal>(nullptr);
    Abre(9001, [&](TF_Entidade2_Cliente *f) {
        // Stands ready to answer a lookup by choosing the row with code 2. If F3 did open the
        // dialog, the situation would become "2", and the check for "1" below would fail.
        dialogo = [&](TCustomForm *form) {
            data::TQuery *q = F_PesquisaGlobal->Query.get();
            ASSERT_TRUE(q->Locate(q->Fields(1)->FieldName(), "2"));
            form->SetModalResult(mrOk);
        };
        // A named variable, because key handlers of this kind take the key by reference and may
        // change it.
        Word f3 = VK_F3;
        f->DBESITUACAO->OnKeyDown(f->DBESITUACAO, f3, {});
        // an entity that is a client already keeps its situation: its lookup is off
        EXPECT_FALSE(f->sbPesquisaSituacao->Enabled());
        EXPECT_EQ(f->qryCliente->FieldByName("CODIGO_SITUACAO").AsString(), "1");
        // Taken away before the screen is left, so that a later dialog is not answered by this
        // lambda.
        dialogo = nullptr;
    });
    if (criou) FreeAndNil(F_PesquisaGlobal);
}

} // namespace

namespace {

// Any other refusal of the server is shown with its text; the row stays as
// typed and nothing is written.
TEST_F(Cliente, OtherWriteErrorsShowTheServersText) {
    Abre(9003, [&](TF_Entidade2_Cliente *f) {
        Preenche(f);
        // 24 digits pass the checks of the screen but are refused when the row is written; the
        // first-save test stores nine in the same field.
        f->qryCliente->FieldByName("SUFRAMA").SetAsString("123456789012345678901234");
        dlg.ClearMessages();
        EXPECT_FALSE(Clica(f->B_Grava));
        ASSERT_EQ(dlg.Messages().size(), 1u);
        EXPECT_TRUE(dlg.Last().text.startsWith(QStringLiteral("Erro durante a gravação dos dados.\r")))
            << dlg.Last().text.toStdString();
        // The fixed opening with its line break has 35 characters, so more than 40 means that at
        // least six characters of the server's own text follow.
        EXPECT_TRUE(dlg.Last().text.size() > 40);
        EXPECT_EQ(dlg.Last().type, mtError);
        EXPECT_TRUE(basecomum::EmEdicao(f->qryCliente.get()));
        EXPECT_EQ(f->qryCliente->FieldByName("SUFRAMA").AsString(), "123456789012345678901234");
    });
    Confirma();
    EXPECT_EQ(Conta(kCliente9003), 0);
    // The kind link is part of the same save, so a refused client row must not leave a link
    // behind.
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_ven.relacionamento_entidade WHERE id_entidade = 9003"), 0);
}

} // namespace

namespace {

// The lower edge of the 1 to 31 range: SaveChecks refuses 32, here it is 0. Besides the message,
// the user must be taken to the edit in question.
TEST_F(Cliente, FixedDaysOutOfRangePointAtTheDays) {
    Abre(9003, [&](TF_Entidade2_Cliente *f) {
        Preenche(f);
        f->PageControl1->SetActivePage(f->tsRede);
        for (const auto &[campo, valor] : {std::pair{"UTILIZA_DIAS_FIXOS_VENCIMENTO", "1"},
                                           std::pair{"TIPO_DIAS_PERMITIDOS", "M"},
                                           std::pair{"DIAS_VENCIMENTO_PERMITIDOS", "0,15"}})
            f->qryCliente->FieldByName(campo).SetAsString(valor);
        dlg.ClearMessages();
        EXPECT_FALSE(Clica(f->B_Grava));
        ASSERT_EQ(dlg.Messages().size(), 1u);
        EXPECT_EQ(dlg.Last().caption, "Aviso");
        EXPECT_EQ(f->PageControl1->ActivePage(), f->tsPreferencias);
        // The sub-tab lies inside the preferences page, so the tab alone would not show the user
        // what to correct; the focus goes to the edit.
        EXPECT_EQ(f->ActiveControl(), f->edtDiasVencimento);
        EXPECT_EQ(f->qryCliente->FieldByName("DIAS_VENCIMENTO_PERMITIDOS").AsString(), "0,15");
    });
    Confirma();
    EXPECT_EQ(Conta(kCliente9003), 0);
}

// The sub-tab as the user works it: the check box and the radio choice open
// their controls, the days edit drops other keys, the week-day boxes write
// their positions, and the save keeps only the columns of the choice.
TEST_F(Cliente, FixedDaysControlsAndStoredColumns) {
    Abre(9003, [&](TF_Entidade2_Cliente *f) {
        Preenche(f);
        data::TQuery *q = f->qryCliente.get();
        // Checks the three groups of controls together: the radio choice, the month-day edit and
        // the week-day boxes. In the open states exactly one of the last two is enabled.
        auto confere = [&](bool grupo, bool mes, bool semana) {
            EXPECT_EQ(f->rgTipoDiasPermitidos->Enabled(), grupo);
            EXPECT_EQ(f->edtDiasVencimento->Enabled(), mes);
            for (TCheckBox *cb : f->cbDiasSemana)
                EXPECT_EQ(cb->Enabled(), semana) << cb->Caption().toStdString();
        };
        q->FieldByName("UTILIZA_DIAS_FIXOS_VENCIMENTO").SetAsString("0");
        confere(false, false, false);
        user::Click(f->chkUtilizaDiasFixos);
        EXPECT_EQ(q->FieldByName("UTILIZA_DIAS_FIXOS_VENCIMENTO").AsString(), "1");
        q->FieldByName("TIPO_DIAS_PERMITIDOS").SetAsString("M");
        confere(true, true, false);
        // A control can take the focus when its page is showing, so the outer tab and the sub-tab
        // are brought to the front before the edit is used.
        f->PageControl1->SetActivePage(f->tsPreferencias);
        f->pcPreferencias->SetActivePage(f->tsDiasFixos);
        user::Focus(f->edtDiasVencimento);
        // Digits and commas stay; the space, the letter and the semicolon are dropped as typed.
        // "5, 1a5;,25" thus becomes "5,15,25", with the 1 and the 5 joined into 15.
        user::Type(f->edtDiasVencimento, "5, 1a5;,25");
        EXPECT_EQ(f->edtDiasVencimento->Text(), "5,15,25");
        q->FieldByName("DIAS_SEMANA_PERMITIDOS").SetAsString("2");
        q->FieldByName("TIPO_DIAS_PERMITIDOS").SetAsString("S");
        confere(true, false, true);
        // The field was written with "2" and box 2 became ticked, so the boxes follow the row. The
        // clicks below test the other direction.
        EXPECT_TRUE(f->cbDiasSemana[2]->Checked());
        user::Click(f->cbDiasSemana[2]);
        // Box 2 was just cleared, so the stored list holds these three alone. The numbers are
        // positions in cbDiasSemana, counted from 0.
        for (size_t d : {1u, 3u, 5u})
            user::Click(f->cbDiasSemana[d]);
        EXPECT_EQ(q->FieldByName("DIAS_SEMANA_PERMITIDOS").AsString(), "1,3,5");
        EXPECT_TRUE(Clica(f->B_Grava)) << dlg.Texts().join(" | ").toStdString();
    });
    Confirma();
    const auto r = testdb::Rows("SELECT utiliza_dias_fixos_vencimento, tipo_dias_permitidos,"
                                " dias_vencimento_permitidos, dias_semana_permitidos FROM vorna_fin.cliente"
                                " WHERE codigo_cliente = 9003");
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0][0].toString(), "1");
    EXPECT_EQ(r[0][1].toString(), "S");
    // The days of the month were typed on the screen, but the choice ended on "S", so the save
    // leaves their column null and keeps the week days.
    EXPECT_TRUE(r[0][2].isNull());
    EXPECT_EQ(r[0][3].toString(), "1,3,5");
    // the stored days tick their boxes when the client is shown again
    Abre(9003, [&](TF_Entidade2_Cliente *f) {
        for (size_t d = 0; d < 7; ++d)
            EXPECT_EQ(f->cbDiasSemana[d]->Checked(), d == 1 || d == 3 || d == 5) << d;
    });
}

TEST_F(Cliente, LockedClientKeepsTheFixedDaysClosed) {
    // "0,6" ticks the first and the last of the seven boxes, both ends of the positions.
    testdb::Exec("UPDATE vorna_fin.cliente SET utiliza_dias_fixos_vencimento = 1, tipo_dias_permitidos = 'S',"
                 " dias_semana_permitidos = '0,6' WHERE codigo_cliente = 9001");
    testdb::Exec("UPDATE vorna_ven.entidade SET ativa = 0 WHERE id_entidade = 9001");
    testdb::Exec("DELETE FROM vorna.parametro_log");
    Abre(9001, [&](TF_Entidade2_Cliente *f) {
        ASSERT_FALSE(f->Editavel());
        EXPECT_FALSE(f->chkUtilizaDiasFixos->Enabled());
        for (TCheckBox *cb : f->cbDiasSemana)
            EXPECT_FALSE(cb->Enabled());
        // Locked does not mean blank: the boxes cannot be changed but still show the stored days.
        EXPECT_TRUE(f->cbDiasSemana[0]->Checked());
        EXPECT_TRUE(f->cbDiasSemana[6]->Checked());
    });
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna.parametro_log"), 0);
}

} // namespace

namespace {

// The client's collection kinds and instructions keep their history under
// the client's code: one row for an add or a delete, one per changed column.
TEST_F(Cliente, CollectionPreferencesKeepTheirHistory) {
    testdb::Exec("INSERT INTO vorna_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, permite_padrao)"
                 " VALUES (71, 'COBRANÇA', 'CO', 1), (72, 'CARTEIRA', 'CA', 0) ON CONFLICT DO NOTHING");
    testdb::Exec("INSERT INTO vorna_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao,"
                 " tipo_complemento) VALUES (81, 'PROTESTAR', NULL) ON CONFLICT DO NOTHING");
    // Three statements to run in order, an add, a change and a delete, plus the table name and the
    // changed column as the log records them.
    struct Caso {
        const char *tabela, *inclui, *altera, *exclui, *campo;
    };
    const Caso casos[] = {
        {"VORNA_FIN.ESPECIE_COBRANCA_CLIENTE",
         "INSERT INTO vorna_fin.especie_cobranca_cliente VALUES (501, 9001, 71, 0)",
         "UPDATE vorna_fin.especie_cobranca_cliente SET padrao = 1 WHERE id_especie_cobranca_cliente = 501",
         "DELETE FROM vorna_fin.especie_cobranca_cliente", "PADRAO"},
        {"VORNA_FIN.INSTRUCAO_CLIENTE", "INSERT INTO vorna_fin.instrucao_cliente VALUES (502, 9001, 81, '5')",
         "UPDATE vorna_fin.instrucao_cliente SET complemento = '10' WHERE id_instrucao_cliente = 502",
         "DELETE FROM vorna_fin.instrucao_cliente", "COMPLEMENTO"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.tabela);
        testdb::Exec("DELETE FROM vorna.parametro_log");
        // Plain SQL without a screen, so the log rows must come from the database itself and not
        // from the form.
        for (const char *sql : {c.inclui, c.altera, c.exclui})
            testdb::Exec(sql);
        // Sorted by the log's own key, which puts the rows in the order of the three statements;
        // the checks below rely on that.
        const auto log = testdb::Rows(
            "SELECT nome_campo, id_entidade, valor_anterior, valor_atual FROM vorna.parametro_log"
            " WHERE nome_tabela = $1 ORDER BY id_parametro_log",
            {QString::fromLatin1(c.tabela)});
        ASSERT_EQ(log.size(), 3);
        EXPECT_EQ(log[0][0].toString(), "INCLUSAO");
        EXPECT_EQ(log[1][0].toString(), c.campo);
        EXPECT_EQ(log[2][0].toString(), "EXCLUSAO");
        // The row of the delete has to carry the client's code too, although the row it describes
        // no longer exists.
        for (const auto &l : log)
            EXPECT_EQ(l[1].toString(), "9001");
    }
}

} // namespace
