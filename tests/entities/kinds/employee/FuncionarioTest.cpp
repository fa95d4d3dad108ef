// The employee record: the PIS check digit, the guard of the login and rights
// columns in the database, the permission table against the database's list,
// the new row's code and defaults, the save refusals and the first save with
// its kind link and change log.
#include "entities/kinds/employee/FuncionarioFixture.h"

#include "entities/kinds/employee/PermissoesFuncionario.h"

#include <set>

using namespace ui;
using entidadeteste::Clica;
using funcionarioteste::Funcionario;

namespace {

// The function runs in the database. For 170.12345.67-3 the first ten digits times the weights
// give 3+14+0+8+14+18+20+20+18+14 = 129; 129 leaves 8 when divided by 11, and 11 - 8 is the digit
// 3. For 120.56761.11-6 the sum is 170, the remainder 5 and the digit 6. Dots and dash are
// optional, but a letter or a wrong count of digits gives 0.
TEST(ValidaPis, CheckDigitOfWeights3298765432) {
    // check digits worked by hand: 11 minus the weighted sum's remainder by 11,
    // 0 for 10 and 11
    const std::pair<const char *, int> casos[] = {
        {"170.12345.67-3", 1}, // sum 129, remainder 8
        {"17012345673", 1},
        {"170.12345.67-4", 0},
        {"400.00000.00-0", 1}, // sum 12, remainder 1: 10 becomes 0
        {"400.00000.00-1", 0},
        {"100.10000.00-0", 1}, // sum 11, remainder 0
        {"120.56761.11-6", 1},
        {"1234", 0},
        {"", 0},
        {"12a.56761.11-6", 0},
        {"120.56761.11-61", 0},
    };
    for (const auto &[numero, esperado] : casos) {
        SCOPED_TRACE(numero);
        EXPECT_EQ(testdb::Scalar("SELECT vorna.valida_pis($1)", {QString::fromUtf8(numero)}).toInt(),
                  esperado);
    }
}

// Both sides are reduced to "column=default" texts and compared as sets, so a column present on
// one side alone, or with another default, fails. The screen's tables and the database's list must
// therefore change together.
TEST(Permissoes, TheTableIsTheDatabaseGuardsList) {
    std::set<QString> tabela, banco;
    for (const funcionario::Permissao &p : funcionario::Permissoes())
        tabela.insert(QString::fromLatin1(p.coluna).toLower() + '=' + QLatin1String(p.padrao));
    for (const funcionario::Modo &m : funcionario::ModosPermissao())
        tabela.insert(QString::fromLatin1(m.coluna).toLower() + '=' + QLatin1String(m.padrao));
    // The login is on the database's list with no default, but it is in neither of the two tables
    // read above, so it is added by hand.
    tabela.insert(QStringLiteral("username="));
    for (const QVariantList &r :
         testdb::Rows("SELECT coluna, coalesce(padrao_pr, '') FROM vorna_rh.colunas_permissao()"))
        banco.insert(r[0].toString() + '=' + r[1].toString());
    EXPECT_EQ(tabela, banco);
    // The comparison above would accept the same wrong default on both sides. This count fixes how
    // many flags start at 1, so changing a default means changing this number too.
    int uns = 0;
    for (const funcionario::Permissao &p : funcionario::Permissoes())
        if (QLatin1String(p.padrao) == QLatin1String("1")) ++uns;
    EXPECT_EQ(uns, 11) << "the flags a new staff row starts with";
}

// The caption gets a suffix for layouts 1, 2 and 3; a null or 0 layout leaves the base text, and
// so does the case where `tem` is false.
TEST(Permissoes, CaptionsOfTheCompanysSettings) {
    const QString base = QStringLiteral("Permite alterar Romaneio já Integrado");
    const struct {
        bool tem;
        QVariant layout;
        QString legenda;
    } casos[] = {
        {false, QVariant(), base},
        {true, QVariant(), base},
        {true, 0, base},
        {true, 1, base + " no Roteirizador"},
        {true, 2, base + " no Roteirizador Visilog"},
        {true, 3, base + " no Pathfind"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.layout.toString().toStdString());
        EXPECT_EQ(funcionario::LegendaRomaneioIntegrado(c.tem, c.layout), c.legenda);
    }
    EXPECT_EQ(funcionario::ItensAprovacaoPedido(true).at(1), QStringLiteral("1º Aprovação"));
    EXPECT_EQ(funcionario::ItensAprovacaoPedido(false).at(1), QStringLiteral("Financeiro"));
    // The database's refusal is recognised by the guard's name inside the error text. Another
    // error, such as a duplicate key, gives an empty text and so stays distinguishable from a lack
    // of rights.
    EXPECT_EQ(
        funcionario::MensagemSemPermissao("ERROR: VORNA_RH.FUNCIONARIO_PERMISSAO: USERNAME (7)"),
        QStringLiteral("Usuário sem permissão para alterar o usuário ou as permissões do funcionário!"));
    EXPECT_TRUE(funcionario::MensagemSemPermissao("duplicate key").isEmpty());
}

// A plain user (no vorna_admin) through bare libpq: the guard refuses what
// would hand him a login or a right, and lets the rest of the row change.
TEST_F(Funcionario, DatabaseGuardsLoginAndRightsOfAPlainUser) {
    OutraLinha(7001);
    // This is a second connection, apart from the fixture's own. The statements reach the database
    // without the screen, so a refusal can come from nowhere but the database.
    PGconn *c = testdb::Connect("auxiliar");
    auto roda = [c](const QString &sql) {
        PGresult *r = PQexec(c, sql.toUtf8().constData());
        const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
        // The message belongs to the result, so it has to be copied into the QString before
        // PQclear frees it.
        const QString erro = QString::fromUtf8(PQresultErrorMessage(r));
        PQclear(r);
        return std::make_pair(ok, erro);
    };
    // On an insert, a flag equal to its default for type 'PR' is accepted. That is why
    // cte_permitir_faturar = 1, a default of 1, passes for 7002, while the same value under type
    // 'TR' is refused, and so is visualizar_titulo_pagar = 1, whose default is 0.
    const std::pair<const char *, bool> casos[] = {
        {"UPDATE vorna_rh.funcionario SET cnh = '123' WHERE codigo_funcionario = 7001", true},
        {"UPDATE vorna_rh.funcionario SET username = 'AUXILIAR' WHERE codigo_funcionario = 7001", false},
        {"UPDATE vorna_rh.funcionario SET aprovacao_pagamento = 1 WHERE codigo_funcionario = 7001", false},
        {"UPDATE vorna_rh.funcionario SET aprovacao_modo = 'A' WHERE codigo_funcionario = 7001", false},
        {"UPDATE vorna_rh.funcionario SET liberacao_modo = 'F' WHERE codigo_funcionario = 7001", false},
        {"UPDATE vorna_rh.funcionario SET cancelar_liquidacao = 1 WHERE codigo_funcionario = 7001", false},
        {"INSERT INTO vorna_rh.funcionario (codigo_funcionario, nome, tipo, cte_permitir_faturar) VALUES "
         "(7002, 'X', 'PR', 1)",
         true},
        {"INSERT INTO vorna_rh.funcionario (codigo_funcionario, nome, tipo, cte_permitir_faturar) VALUES "
         "(7003, 'X', 'TR', 1)",
         false},
        {"INSERT INTO vorna_rh.funcionario (codigo_funcionario, nome, tipo, username) VALUES (7004, 'X', "
         "'PR', "
         "'AUXILIAR')",
         false},
        {"INSERT INTO vorna_rh.funcionario (codigo_funcionario, nome, tipo, visualizar_titulo_pagar) VALUES "
         "(7005, 'X', 'PR', 1)",
         false},
    };
    for (const auto &[sql, aceita] : casos) {
        SCOPED_TRACE(sql);
        const auto [ok, erro] = roda(QString::fromUtf8(sql));
        EXPECT_EQ(ok, aceita) << erro.toStdString();
        if (!aceita) {
            // A statement can also fail on a constraint, so the guard's name must be in the error
            // for the refusal to count as the guard's.
            EXPECT_TRUE(erro.contains("FUNCIONARIO_PERMISSAO")) << erro.toStdString();
        }
    }
    PQfinish(c);
    EXPECT_EQ(Valor("SELECT cnh FROM vorna_rh.funcionario WHERE codigo_funcionario = 7001").toString(),
              "123");
    // 7002 is left out of the list because its insert is one of the accepted cases.
    EXPECT_EQ(
        Conta("SELECT count(*) FROM vorna_rh.funcionario WHERE codigo_funcionario IN (7003, 7004, 7005)"), 0);
    // the logins the record may name: members of the users' group only
    const auto logins = testdb::Rows("SELECT username FROM vorna_rh.usuarios_banco() ORDER BY 1");
    QStringList nomes;
    for (const auto &r : logins)
        nomes << r[0].toString();
    // The function returns names in capitals, although the tests connect with "operador" and
    // "auxiliar" in small letters.
    EXPECT_TRUE(nomes.contains("OPERADOR"));
    EXPECT_TRUE(nomes.contains("AUXILIAR"));
    EXPECT_FALSE(nomes.contains("VORNA"));
    EXPECT_FALSE(nomes.contains("CONSULTA"));
    EXPECT_FALSE(nomes.contains("POSTGRES"));
}

// The setting chooses the source of the number: 'E' takes the entity's id, 'R' the next number
// within the company, and 'S' or no setting the sequence. Abre drops the unsaved row, so each case
// starts again from an entity without an employee.
TEST_F(Funcionario, RegistrationNumberBySetting) {
    // This row of another entity holds number 41 in company 2. Under 'R' the next number there is
    // 42, while company 1 has no employee yet and starts at 1.
    testdb::Exec(
        "INSERT INTO vorna_rh.funcionario (codigo_funcionario, nome, id_entidade, tipo, codigo_empresa, "
        "codigo_re, situacao) VALUES (7001, 'JOSE INATIVO', 9002, 'PR', 2, 41, 'A')");
    const struct {
        const char *modo;
        int empresa;
        QString registro; // empty: the next value of the registration numbers' sequence
    } casos[] = {{"E", 1, "9001"}, {"R", 1, "1"}, {"R", 2, "42"}, {"S", 1, ""}, {"", 2, ""}};
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.modo) + "/" + std::to_string(c.empresa));
        testdb::Exec("UPDATE vorna.config_vorna SET codigo_re_funcionario = nullif($1, '')",
                     {QString(c.modo)});
        Abre([&](TF_Entidade2_Funcionario *f) {
            Novo(f, c.empresa);
            const QString re = f->qryFuncionario->FieldByName("CODIGO_RE").AsString();
            // The sequence is read after the new row has drawn its number, so last_value is the
            // number just handed out. Another draw in between would break the comparison.
            EXPECT_EQ(re, c.registro.isEmpty()
                              ? Valor("SELECT last_value FROM vorna_rh.sq_codigo_re").toString()
                              : c.registro);
            EXPECT_EQ(f->qryFuncionario->FieldByName("CODIGO_FUNCIONARIO").AsString(), "9001");
        });
    }
}

// Account 4.1.1 exists in company 2 alone, and the filial row (2, 1) makes company 2 the head of
// company 1. An employee of company 1 must still reach it, and the save keeps its key, 411, and
// not the typed number.
TEST_F(Funcionario, LedgerAccountOfTheCompanyOrItsHead) {
    testdb::Exec(
        "INSERT INTO vorna_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, "
        "ativa) VALUES (411, 2, '4.1.1', 'DA MATRIZ', 1)");
    testdb::Exec("DELETE FROM vorna_fis.filial WHERE codigo_empresa_filial = 1");
    testdb::Exec("INSERT INTO vorna_fis.filial VALUES (2, 1)");
    for (const auto &[conta, chave] : {std::pair{"4.1.1", "411"}, std::pair{"9.9.9", ""}}) {
        SCOPED_TRACE(conta);
        // The employee saved by the previous pass is removed, so the second account is also tested
        // on a first row.
        testdb::Exec("DELETE FROM vorna_rh.funcionario WHERE id_entidade = 9001");
        Abre([&](TF_Entidade2_Funcionario *f) {
            Novo(f, 1);
            Poe(f, "REFERENCIA_NUMERICA", 5);
            Poe(f, "NUMERO_CONTA", conta);
            EXPECT_TRUE(Clica(f->B_Grava)) << dlg.Texts().join(" | ").toStdString();
        });
        // an account the company does not know is saved empty, without a message
        EXPECT_EQ(Valor("SELECT coalesce(conta_contabil::text, '') FROM vorna_rh.funcionario WHERE "
                        "id_entidade = 9001")
                      .toString(),
                  chave);
    }
    // The deletes in the employee fixture's SetUp do not include this table, so the link is
    // removed here. Left in place, it would let company 1 keep using company 2's accounts in later
    // tests.
    testdb::Exec("DELETE FROM vorna_fis.filial WHERE codigo_empresa = 2 AND codigo_empresa_filial = 1");
}

// Three openings follow one entity: the first save with its defaults, a change to the saved row,
// and a second employment. The counts after each save show what must happen once per entity and
// what once per change.
TEST_F(Funcionario, FirstRowTakesTheEntityIdAndTheDefaults) {
    Abre([&](TF_Entidade2_Funcionario *f) {
        EXPECT_TRUE(f->qryFuncionario->IsEmpty());
        EXPECT_TRUE(f->tsPermissoes->TabVisible()) << "the demo user administers rights";
        Novo(f);
        data::TQuery *q = f->qryFuncionario.get();
        auto v = [q](const char *c) { return q->FieldByName(QLatin1String(c)).AsString(); };
        EXPECT_EQ(v("CODIGO_FUNCIONARIO"), "9001");
        EXPECT_EQ(v("CODIGO_RE"), "1") << "'R': the company's first";
        // A sample of the flags that start at 1 is checked here and a sample of those that start
        // at 0 below, so the new row is shown to take each column's own default.
        for (const char *c : {"VISUALIZA_PEDIDOS_USUARIO", "PERMITE_INCLUIR_AGENTE", "CTE_PERMITIR_FATURAR",
                              "CANCELAR_ORDEM_COMPRA_GADO", "PERMITE_INF_QTDE_PALLET_ROMAN"})
            EXPECT_EQ(v(c), "1") << c;
        for (const char *c : {"APROVACAO_PAGAMENTO", "VISUALIZAR_TITULO_PAGAR", "LIBERAR_BLOQUEIOS"})
            EXPECT_EQ(v(c), "0") << c;
        EXPECT_EQ(v("APROVACAO_MODO"), "N");
        EXPECT_EQ(v("LIBERACAO_MODO"), "N");
        EXPECT_EQ(v("MODO_ALTERACAO_COMISSAO"), "2");
        EXPECT_EQ(v("MODO_EMISSAO_DOCUMENTO_EDOC"), "I");
        EXPECT_EQ(v("DIAS_PRIMEIRO_PERIODO"), "30");
        EXPECT_EQ(v("TIPO_CONTA"), "S");
        // a clear approval box stores "N" whatever the radio showed
        Poe(f, "APROVACAO_MODO", "A");
        // This flag follows PERMITE_EXCLUIR_DISTRIB_FIN, which the test does not tick, so the save
        // must put it back to 0.
        Poe(f, "ALTERAR_DISTRIBUICAO", 1);
        EXPECT_TRUE(Clica(f->B_Grava)) << dlg.Texts().join(" | ").toStdString();
    });
    // "N0" joins the two values the save corrected: the mode 'A' became 'N' and the ticked flag
    // became 0. The name after them was not typed here; it is the entity's.
    EXPECT_EQ(Valor("SELECT aprovacao_modo || alterar_distribuicao || nome FROM vorna_rh.funcionario WHERE "
                    "codigo_funcionario = 9001")
                  .toString(),
              "N0FRIGORIFICO ALFA LTDA");
    // Counts the entity's links to the kind with code 7. It runs after both saves, because the
    // first must create the link and the second must find it instead of adding another.
    const char *vinculo =
        "SELECT count(*) FROM vorna_ven.relacionamento_entidade r JOIN vorna_ven.tipo_entidade t "
        "ON t.id_tipo_entidade = r.id_tipo_entidade WHERE r.id_entidade = 9001 AND "
        "t.codigo_tipo_entidade = 7";
    EXPECT_EQ(Conta(vinculo), 1);
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna.parametro_log WHERE nome_tabela = 'VORNA_RH.FUNCIONARIO' AND "
                    "chave_tabela = '9001' AND nome_campo = 'INCLUSAO'"),
              1);
    // a second save changes the login: one log row for it, no second kind link
    Abre([&](TF_Entidade2_Funcionario *f) {
        // AUXILIAR is an existing database user linked to no other employee in this test, so the
        // login passes the checks that SaveRefusals covers.
        Poe(f, "USERNAME", "AUXILIAR");
        EXPECT_TRUE(Clica(f->B_Grava)) << dlg.Texts().join(" | ").toStdString();
    });
    EXPECT_EQ(Conta(vinculo), 1);
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna.parametro_log WHERE nome_tabela = 'VORNA_RH.FUNCIONARIO' AND "
                    "chave_tabela = '9001' AND nome_campo = 'USERNAME' AND valor_atual = 'AUXILIAR'"),
              1);
    // a second employment of the entity takes its code from the entities' sequence
    Abre(
        [&](TF_Entidade2_Funcionario *f) {
            // Company 543281 has no employee, so the screen opens on an empty query and Novo
            // inserts instead of editing the saved row. Code 9001 is already used by the first
            // employment, so the new row must get another.
            Novo(f, 2);
            EXPECT_NE(f->qryFuncionario->FieldByName("CODIGO_FUNCIONARIO").AsString(), "9001");
        },
        0, 543281);
}

// Each case breaks one rule and expects a single message, the page and focus the refusal leaves,
// and neither an employee row nor a log row. The rows prepared first are the ones the refusals run
// into.
TEST_F(Funcionario, SaveRefusals) {
    testdb::Exec(
        "INSERT INTO vorna_rh.funcionario (codigo_funcionario, nome, id_entidade, tipo, codigo_empresa, "
        "codigo_re, situacao) VALUES (8001, 'FRIGORIFICO ALFA LTDA', 9001, 'PR', 2, 1, 'A')");
    // 7001 owns reference 55 and the login AUXILIAR, and 7002 owns reference 0. The messages quote
    // their codes and names, so changing these rows means changing the expected texts.
    OutraLinha(7001, ", referencia_numerica, username", ", 55, 'AUXILIAR'");
    OutraLinha(7002, ", referencia_numerica", ", 0");
    // The row of entity 9001 gets a reference of its own, so that 7002 is the one holding 0 when
    // the empty reference is tested.
    testdb::Exec("UPDATE vorna_rh.funcionario SET referencia_numerica = 1 WHERE codigo_funcionario = 8001");
    struct Caso {
        const char *nome;
        int empresa;
        std::vector<std::pair<const char *, QVariant>> campos;
        QString texto;
        TMsgDlgType tipo;
        // the page shown and the control holding the focus after the refusal
        // (none: both stay where the user left them)
        TTabSheet *TF_Entidade2_Funcionario::*aba;
        // The form is created anew for each case, so the table cannot hold its controls. It keeps
        // pointers to members, which are applied to the open form with ->* when the result is
        // checked.
        TDBEdit *TF_Entidade2_Funcionario::*foco;
    };
    using F = TF_Entidade2_Funcionario;
    // An empty reference counts as 0, which 7002 already holds, so cases about later rules fill in
    // 3 or 4 to get past that check. Function 10 is the driver's code in the fixture's settings.
    // The three driver cases show the order of the checks: with address and CNH both empty the
    // address is reported, then the CNH, then the PIS.
    const Caso casos[] = {
        {"same entity, company and type",
         2,
         {{"REFERENCIA_NUMERICA", 3}},
         "O Funcionário: %1 - FRIGORIFICO ALFA LTDA já cadastrado para empresa 2 - EMPRESA DOIS!",
         mtInformation,
         &F::tsGeral,
         &F::dbeEmpresa},
        {"reference of another entity",
         1,
         {{"REFERENCIA_NUMERICA", 55}},
         "A Referência Numérica 55 ,  já está cadastrada para o funcionário: 7001 - JOSE INATIVO!",
         mtInformation,
         &F::tsGeral,
         &F::dbeEmpresa},
        {"empty reference is 0",
         1,
         {},
         "A Referência Numérica 0 ,  já está cadastrada para o funcionário: 7002 - JOSE INATIVO!",
         mtInformation,
         &F::tsGeral,
         &F::dbeEmpresa},
        {"driver without address",
         1,
         {{"REFERENCIA_NUMERICA", 4}, {"CODIGO_FUNCAO", 10}, {"ENDERECO", ""}},
         "É obrigatório informar Endereço quando parâmetro Comercial obriga validar os dados do motorista!",
         mtInformation,
         nullptr,
         nullptr},
        {"driver without CNH",
         1,
         {{"REFERENCIA_NUMERICA", 4}, {"CODIGO_FUNCAO", 10}},
         "É obrigatório informar CNH quando parâmetro Comercial obriga validar os dados do motorista!",
         mtInformation,
         nullptr,
         nullptr},
        {"driver without PIS",
         1,
         {{"REFERENCIA_NUMERICA", 4}, {"CODIGO_FUNCAO", 10}, {"CNH", "04512345678"}},
         "É obrigatório informar O número do PIS quando parâmetro Comercial obriga validar os dados do "
         "motorista!",
         mtInformation,
         nullptr,
         nullptr},
        {"inactive account",
         1,
         {{"REFERENCIA_NUMERICA", 4}, {"NUMERO_CONTA", "3.1.2"}},
         "A conta contábil não está ativa !",
         mtError,
         &F::tsGeral,
         &F::DBEdit2},
        {"account with children",
         1,
         {{"REFERENCIA_NUMERICA", 4}, {"NUMERO_CONTA", "3.1"}},
         "A conta contábil não é do último nível !",
         mtError,
         &F::tsGeral,
         &F::DBEdit2},
        {"disability without type",
         1,
         {{"REFERENCIA_NUMERICA", 4}, {"DEFICIENTE_FISICO", 1}},
         "Informar o Tipo da Deficiência !",
         mtInformation,
         nullptr,
         nullptr},
        {"unknown insurer",
         1,
         {{"REFERENCIA_NUMERICA", 4}, {"ID_SEGURADORA", 99}},
         "ATENÇÃO! Seguradora não localizada. Por favor verifique.",
         mtError,
         &F::tsDocumentos,
         &F::edtSeguradora},
        {"login that is no database user",
         1,
         {{"REFERENCIA_NUMERICA", 4}, {"USERNAME", "NINGUEM"}},
         "Este usuário não está criado no banco de dados, verifique!",
         mtWarning,
         &F::tsGeral,
         &F::dbeUserName},
        {"login of another open row",
         1,
         {{"REFERENCIA_NUMERICA", 4}, {"USERNAME", "AUXILIAR"}},
         "Usuário já vinculado ao funcionário 7001 - JOSE INATIVO!",
         mtWarning,
         &F::tsGeral,
         &F::dbeUserName},
    };
    // The driver's rules depend on this setting. The fixture has emptied the table, so each
    // company gets a row with the check switched on.
    testdb::Exec("INSERT INTO vorna_ven.parametros (codigo_empresa, obrigatorio_motorista_cte) SELECT "
                 "codigo_empresa, 1 FROM vorna_fis.empresa ON CONFLICT DO NOTHING");
    // Account 3.1 is active but has children, and 3.1.2 is a last-level account that is inactive,
    // so each one breaks a single rule.
    testdb::Exec(
        "INSERT INTO vorna_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, "
        "codigo_conta_pai, ativa) VALUES (31, 1, '3.1', 'DESPESAS', NULL, 1), (311, 1, '3.1.1', 'SALARIOS', "
        "31, 1), (312, 1, '3.1.2', 'ANTIGA', 31, 0)");
    // The log is emptied before the loop, so the count of 0 at the end speaks for the refused
    // saves alone.
    testdb::Exec("DELETE FROM vorna.parametro_log");
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // The code is drawn inside the lambda but needed after the form is gone, to look for a
        // stored row. It also replaces %1 in the first case, whose message names the new row's own
        // code.
        QString codigo;
        Abre(
            [&](TF_Entidade2_Funcionario *f) {
                Novo(f, c.empresa);
                codigo = f->qryFuncionario->FieldByName("CODIGO_FUNCIONARIO").AsString();
                for (const auto &[campo, valor] : c.campos)
                    Poe(f, campo, valor);
                // the user saves from another page, leaving the CNH edit
                f->PageControl1->SetActivePage(f->tsDocumentos);
                // The starting page and focus differ from the ones most refusals move to. A case
                // with null pointers expects both to stay here, so a refusal that moves the user
                // without need is noticed.
                f->dbeCNH->SetFocus();
                // Messages shown while the row was being filled are dropped, so the count below
                // covers the save alone.
                dlg.ClearMessages();
                EXPECT_FALSE(Clica(f->B_Grava));
                // Last() is read right after, so the test leaves the lambda here if the save
                // showed no message or more than one.
                ASSERT_EQ(dlg.Messages().size(), 1u) << dlg.Texts().join(" | ").toStdString();
                EXPECT_EQ(dlg.Last().text, c.texto.contains("%1") ? c.texto.arg(codigo) : c.texto);
                EXPECT_EQ(dlg.Last().type, c.tipo);
                EXPECT_EQ(f->PageControl1->ActivePage(), c.aba ? f->*c.aba : f->tsDocumentos);
                EXPECT_EQ(f->ActiveControl(), c.foco ? f->*c.foco : f->dbeCNH);
                // The row must still be in edit after a refusal, so that the user can correct it
                // and save again.
                EXPECT_TRUE(basecomum_EmEdicao(f));
            },
            0, 543281);
        EXPECT_EQ(Conta("SELECT count(*) FROM vorna_rh.funcionario WHERE codigo_funcionario = $1", {codigo}),
                  0);
    }
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna.parametro_log"), 0) << "nothing logged on a refusal";
}

TEST_F(Funcionario, PermissionsPageFollowsItsBoxes) {
    // The row starts with approval mode 'N' and a null release mode, so the letters seen after the
    // clicks must have been put there by the handler.
    testdb::Exec(
        "INSERT INTO vorna_rh.funcionario (codigo_funcionario, nome, id_entidade, tipo, codigo_empresa, "
        "codigo_re, situacao, referencia_numerica, aprovacao_modo, liberacao_modo) VALUES (9001, 'X', 9001, "
        "'PR', 1, 1, 'A', 9, 'N', NULL)");
    // a box the user clicks: the field takes its state, then the click's handler runs
    auto clica = [](TF_Entidade2_Funcionario *f, const char *coluna, int valor) {
        f->qryFuncionario->FieldByName(QLatin1String(coluna)).SetValue(valor);
        // Writing the field does not run the box's click handler, so the dependencies are applied
        // here for the column just changed.
        f->AplicaDependencias(true, QLatin1String(coluna));
    };
    Abre([&](TF_Entidade2_Funcionario *f) {
        ASSERT_TRUE(basecomum_EmEdicao(f));
        MostraAba(f->tsPermissoes);
        EXPECT_FALSE(f->rgAprovacaoModo->Visible());
        clica(f, "APROVACAO_PAGAMENTO", 1);
        EXPECT_TRUE(f->rgAprovacaoModo->Visible());
        // Ticking the box replaces the stored 'N' with 'V'. In the same way the release box below
        // turns null into 'C'.
        EXPECT_EQ(f->qryFuncionario->FieldByName("APROVACAO_MODO").AsString(), "V")
            << "the radio's first item";
        clica(f, "LIBERAR_BLOQUEIOS", 1);
        EXPECT_EQ(f->qryFuncionario->FieldByName("LIBERACAO_MODO").AsString(), "C");
        // a dependent box is enabled only while the one it follows is ticked
        EXPECT_FALSE(f->Flags["ALTERAR_DISTRIBUICAO"]->Enabled());
        clica(f, "PERMITE_EXCLUIR_DISTRIB_FIN", 1);
        EXPECT_TRUE(f->Flags["ALTERAR_DISTRIBUICAO"]->Enabled());
        // every flag the save forces: ticked, with the box it follows clear
        for (const funcionario::Permissao &p : funcionario::Permissoes())
            if (p.zeraNaGravacao) {
                // Poe is used instead of the clica helper, so no click handler clears the flag on
                // the way. The 0 read back later must come from the save.
                Poe(f, p.coluna, 1);
                Poe(f, p.depende, 0);
            }
        clica(f, "APROVACAO_PAGAMENTO", 0);
        EXPECT_FALSE(f->rgAprovacaoModo->Visible());
        EXPECT_TRUE(Clica(f->B_Grava)) << dlg.Texts().join(" | ").toStdString();
    });
    for (const funcionario::Permissao &p : funcionario::Permissoes())
        if (p.zeraNaGravacao) {
            SCOPED_TRACE(p.coluna);
            EXPECT_EQ(
                Valor(QStringLiteral("SELECT %1 FROM vorna_rh.funcionario WHERE codigo_funcionario = 9001")
                          .arg(QString::fromLatin1(p.coluna)))
                    .toInt(),
                0);
        }
    // The approval box was cleared before the save, so its mode went back to 'N'; the release mode
    // keeps the 'C' its click gave.
    EXPECT_EQ(
        Valor("SELECT aprovacao_modo || liberacao_modo FROM vorna_rh.funcionario WHERE codigo_funcionario = "
              "9001")
            .toString(),
        "NC");
    // the order-approval radio of the current company's business line
    for (const char *ramo : {"AGRI", "FRIGORIFICO"}) {
        SCOPED_TRACE(ramo);
        // The business line belongs to the current company, not to the employee's. It is changed
        // before the screen is opened, and each pass opens a new screen to pick it up.
        testdb::Exec("UPDATE vorna_fis.empresa SET ramo_atividade = $1 WHERE codigo_empresa = "
                     "(SELECT pkg_vorna.get_empresa())",
                     {QString::fromLatin1(ramo)});
        Abre([&](TF_Entidade2_Funcionario *f) {
            const bool agri = QLatin1String(ramo) == QLatin1String("AGRI");
            MostraAba(f->tsPermissoes);
            EXPECT_EQ(f->rgAprovacaoPedidoAgri->Visible(), agri);
            EXPECT_EQ(f->rgAprovacaoPedido->Visible(), !agri);
        });
    }
}

// A plain user sees no permissions page, cannot type a login, and a changed
// flag is refused by the database with its own message; nothing is stored.
class FuncionarioSemDireito : public Funcionario {
protected:
    void SetUp() override {
        // The login must be set before the base SetUp runs, because the base opens the connection
        // with it. Set afterwards, the test would still run as the administrator.
        usuario = QStringLiteral("auxiliar");
        Funcionario::SetUp();
    }
};

TEST_F(FuncionarioSemDireito, RightsStayAsTheyWere) {
    testdb::Exec(
        "INSERT INTO vorna_rh.funcionario (codigo_funcionario, nome, id_entidade, tipo, codigo_empresa, "
        "codigo_re, situacao, referencia_numerica) VALUES (9001, 'FRIGORIFICO ALFA LTDA', 9001, 'PR', 1, "
        "1, 'A', 9)");
    // Emptied here so that the last check counts log rows from the refused save alone.
    testdb::Exec("DELETE FROM vorna.parametro_log");
    Abre([&](TF_Entidade2_Funcionario *f) {
        EXPECT_FALSE(f->tsPermissoes->TabVisible());
        EXPECT_TRUE(f->dbeUserName->ReadOnly());
        ASSERT_TRUE(basecomum_EmEdicao(f));
        // The permissions page is hidden from this user, so the flag is written straight to the
        // field. This gets past the screen and leaves the refusal to the database.
        Poe(f, "VISUALIZAR_TITULO_PAGAR", 1);
        dlg.ClearMessages();
        EXPECT_FALSE(Clica(f->B_Grava));
        // Last() needs at least one message, so an empty list ends the lambda here. Abre then
        // cancels the edit and closes the form.
        ASSERT_FALSE(dlg.Messages().empty());
        EXPECT_EQ(
            dlg.Last().text,
            QStringLiteral("Usuário sem permissão para alterar o usuário ou as permissões do funcionário!"));
        EXPECT_TRUE(basecomum_EmEdicao(f));
    });
    // The flag is read from the database because the form still held the refused 1 until its edit
    // was cancelled.
    EXPECT_EQ(
        Valor("SELECT visualizar_titulo_pagar FROM vorna_rh.funcionario WHERE codigo_funcionario = 9001")
            .toInt(),
        0);
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna.parametro_log"), 0);
}

} // namespace
