// The client's ledger accounts per sales-order category, through the
// category dialog: the checks before the row is posted in their order, a
// row without company taken by the current company's group (a branch's
// account too) and saved without company, the second row of a client and
// category named by its constraint; the history rows of what was written.
#include "entities/kinds/client/ClienteFixture.h"

#include "entities/kinds/client/U_Entidade2ClienteContaCategoria.h"

using namespace ui;
using clienteteste::Cliente;
using entidadeteste::Clica;
using entidadeteste::Fecha;

namespace {

// Adds the chart of accounts to the Cliente fixture. Companies are numbered relative to the
// current one, e: e + 50 shares its group, e + 60 is outside it, and e + 70 is one the user has no
// right to. The tests below refer to these offsets and to the account numbers 1101 to 1108, so
// changing a row here changes what they prove.
class ContabilidadeCliente : public Cliente {
protected:
    void SetUp() override {
        Cliente::SetUp();
        // the current company, a branch of it, another group and a company
        // the user may not use
        const qint64 e = EmpresaAtual().toLongLong();
        // An upsert, because a company row may already exist under one of these codes; the names
        // must match either way, as a test reads 'MATRIZ' back through the grid.
        testdb::Exec("INSERT INTO vorna_fis.empresa (codigo_empresa, razao_social) VALUES ($1, 'MATRIZ'),"
                     " ($1 + 50, 'FILIAL'), ($1 + 60, 'OUTRO GRUPO'), ($1 + 70, 'SEM PERMISSÃO') ON CONFLICT"
                     " (codigo_empresa) DO UPDATE SET razao_social = EXCLUDED.razao_social",
                     {e});
        testdb::Exec("DELETE FROM vorna_fis.filial");
        // The only row left in this table, so e and e + 50 are the only linked pair and e + 60
        // stays a foreign group.
        testdb::Exec("INSERT INTO vorna_fis.filial (codigo_empresa, codigo_empresa_filial) VALUES ($1 + 50, $1)", {e});
        testdb::Exec("DELETE FROM vorna.usuario_empresa");
        // e + 70 is left out on purpose. e + 60 is allowed, so a refusal of its account 1103 comes
        // from the account's company and not from the user's rights.
        testdb::Exec("INSERT INTO vorna.usuario_empresa (usuario, codigo_empresa) VALUES ('OPERADOR', $1),"
                     " ('OPERADOR', $1 + 50), ('OPERADOR', $1 + 60)",
                     {e});
        // Each account fails one check at most: 504 is inactive, 505 is synthetic because 506
        // names it as parent, 503 belongs to another group, and 508 to the company without
        // permission. 501 and 502 pass them all.
        testdb::Exec("INSERT INTO vorna_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao,"
                     " codigo_conta_pai, ativa) VALUES (501, $1, '1101', 'CLIENTES VAREJO', NULL, 1),"
                     " (502, $1 + 50, '1102', 'CLIENTES DA FILIAL', NULL, 1),"
                     " (503, $1 + 60, '1103', 'CLIENTES DE OUTRO GRUPO', NULL, 1),"
                     " (504, $1, '1104', 'CLIENTES ANTIGOS', NULL, 0), (505, $1, '1105', 'CLIENTES', NULL, 1),"
                     " (506, $1, '1105.1', 'CLIENTES ATACADO', 505, 1), (507, $1, '1107', 'NÃO LIBERADA', NULL, 1),"
                     " (508, $1 + 70, '1108', 'DA SEM PERMISSÃO', NULL, 1)",
                     {e});
        // The accounts released for clients. 507 is missing, which is the only thing wrong with
        // it: it is active, has no child account and belongs to the current company.
        testdb::Exec("INSERT INTO vorna_fis.conta_contabil_cliente VALUES (501), (502), (503), (504), (505), (506),"
                     " (508)");
        testdb::Exec("DELETE FROM vorna_fis.historico");
        // The dialog takes the code 10 while the ledger row stores the id 1, so the two differ
        // here to tell them apart in the saved row.
        testdb::Exec("INSERT INTO vorna_fis.historico VALUES (1, 10, 'VENDA A PRAZO')");
        testdb::Exec("INSERT INTO vorna_ven.categoria_pedido (sequencial_categoria_pedido, descricao) VALUES"
                     " (901, 'VENDA NORMAL') ON CONFLICT DO NOTHING");
        testdb::Exec("DELETE FROM vorna.parametro_log");
    }
    void TearDown() override {
        testdb::Exec("DELETE FROM vorna.usuario_empresa");
        Cliente::TearDown();
    }
};

// Runs twelve attempts through the dialog against one open form. Refused rows are cancelled,
// accepted ones stay in the dataset, so later cases see what earlier ones saved.
TEST_F(ContabilidadeCliente, TheChecksOfACategoryAccountInTheirOrder) {
    const qint64 e = EmpresaAtual().toLongLong();
    struct Caso {
        QString empresa;
        // A null mensagem marks a case that must be saved; otherwise it is the whole text of the
        // single message expected.
        const char *categoria, *conta, *historico, *mensagem;
    };
    const QString outra = QString::number(e + 60), semPermissao = QString::number(e + 70);
    // The order matters at the end. 1102 is saved without company first; 1101 is a good account,
    // so only the repeated client, category and empty company can refuse it. The last case uses
    // the same category with company e + 60, a different key, and passes. An empty company
    // therefore counts as equal to another empty one.
    const Caso casos[] = {
        {{}, "", "1101", "", "É necessário informar a categoria do pedido!"},
        {{}, "999", "1101", "", "Categoria do pedido não cadastrada!"},
        {{}, "901", "", "", "A conta contábil deve ser informada!"},
        {{}, "901", "1103", "", "Conta Contábil não cadastrada para empresa informada, ou esta incorreta!!"},
        {{}, "901", "1107", "", "Conta Contábil não cadastrada para empresa informada, ou esta incorreta!!"},
        {{}, "901", "1104", "", "Conta Contábil informada está desativada!!"},
        {{}, "901", "1105", "", "Conta Contábil informada não é de último nível!!"},
        {{}, "901", "1101", "99", "Histórico não cadastrado!!"},
        {semPermissao, "901", "1108", "",
         "A Empresa informada não possui plano de contas cadastrado ou o usuário não tem permissão para usá-la!!"},
        // the current company's branch holds the account; saved without company
        {{}, "901", "1102", "10", nullptr},
        // one row per client, category and company
        {{}, "901", "1101", "", "Esta Categoria de Entrada já está cadastrada."},
        {outra, "901", "1103", "", nullptr},
    };
    Abre(9001, [&](TF_Entidade2_Cliente *f) {
        EXPECT_TRUE(f->tsContabilidade->Enabled());
        Preenche(f);
        // The dialog edits the form's own dataset, so the hook below fills q directly and the
        // dialog's save works on those values.
        data::TQuery *q = f->Q_CategoriaSaida.get();
        for (const Caso &c : casos) {
            SCOPED_TRACE(QStringLiteral("%1|%2|%3|%4")
                             .arg(c.empresa, QLatin1String(c.categoria), QLatin1String(c.conta),
                                  QLatin1String(c.historico))
                             .toStdString());
            bool gravou = false;
            // The hook has to be in place before the click, since the dialog is opened and
            // finished inside it. It holds references to gravou and c, which end with this pass of
            // the loop, hence the reset to nullptr after the click.
            dialogo = [&](TCustomForm *form) {
                auto *d = dynamic_cast<TF_Entidade2ClienteContaCategoria *>(form);
                // Forms other than the category dialog are left alone by the hook.
                if (!d) return;
                q->FieldByName("CODIGO_EMPRESA").SetAsString(c.empresa);
                q->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").SetAsString(QLatin1String(c.categoria));
                q->FieldByName("NUMERO_CONTA").SetAsString(QLatin1String(c.conta));
                q->FieldByName("CODIGO_HISTORICO").SetAsString(QLatin1String(c.historico));
                // Drops earlier messages, because the check after a refusal compares the complete
                // list: a second message would fail it as well as a wrong one.
                dlg.ClearMessages();
                gravou = Clica(d->B_Grava);
                if (!gravou) {
                    EXPECT_EQ(dlg.Texts(), QStringList{QString::fromUtf8(c.mensagem)});
                    // A refused save leaves the dialog open with its row pending. The row is
                    // cancelled and the dialog closed here so that the next case starts from a new
                    // row.
                    d->Cancela();
                    Fecha(d);
                }
            };
            Clica(f->B_AdicionaCategoria);
            dialogo = nullptr;
            EXPECT_EQ(gravou, c.mensagem == nullptr) << dlg.Texts().join(" | ").toStdString();
        }
        // Two of the twelve cases are accepted, 1102 without company and 1103 for e + 60; the ten
        // refused ones must leave no row behind.
        ASSERT_EQ(q->RecordCount(), 2);
        EXPECT_TRUE(f->B_ExcluiCategoria->Enabled());
        EXPECT_EQ(q->FieldByName("DESC_CATEGORIA").AsString(), "VENDA NORMAL");
    });
    Confirma();
    // Each row reads category/account id/history id/company, with '-' for null. The typed 1102 and
    // 10 must arrive as 502 and 1. With e = 1 the expected text is "901/502/1/- 901/503/-/61".
    EXPECT_EQ(Valor("SELECT string_agg(sequencial_categoria_pedido || '/' || codigo_conta_contabil || '/' ||"
                    " coalesce(id_historico::text, '-') || '/' || coalesce(codigo_empresa::text, '-'), ' '"
                    " ORDER BY sequencial_conta_categoria) FROM vorna_ven.conta_categoria WHERE codigo_cliente = 9001")
                  .toString(),
              QStringLiteral("901/502/1/- 901/503/-/%1").arg(e + 60));
    // the two inserts; nothing of the refused ones
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna.parametro_log WHERE nome_tabela = 'VORNA_VEN.CONTA_CATEGORIA'"), 2);
}

TEST_F(ContabilidadeCliente, AChangedCategoryAccountAndItsDelete) {
    // Account 501 is the one shown as 1101. It is written by SQL instead of through the dialog, so
    // the test starts from a row that the form has to load.
    testdb::Exec("INSERT INTO vorna_ven.conta_categoria VALUES (1, 901, 9001, 501, NULL, NULL)");
    // Emptied after the seed row, so that the final count of 2 can only come from the edit and the
    // delete.
    testdb::Exec("DELETE FROM vorna.parametro_log");
    Abre(9001, [&](TF_Entidade2_Cliente *f) {
        Preenche(f);
        data::TQuery *q = f->Q_CategoriaSaida.get();
        ASSERT_EQ(q->RecordCount(), 1);
        EXPECT_EQ(q->FieldByName("NUMERO_CONTA").AsString(), "1101");
        dialogo = [&](TCustomForm *form) {
            auto *d = dynamic_cast<TF_Entidade2ClienteContaCategoria *>(form);
            if (!d) return;
            q->FieldByName("NUMERO_CONTA").SetAsString("1102");
            // Setting the field from code does not leave the control, so the exit handler is
            // called by hand; the description is checked before the save to show that the handler
            // filled it.
            d->dbeContaExit(d->dbeConta);
            EXPECT_EQ(q->FieldByName("DESC_CONTA_CONTABIL").AsString(), "CLIENTES DA FILIAL");
            EXPECT_TRUE(Clica(d->B_Grava)) << dlg.Texts().join(" | ").toStdString();
        };
        Clica(f->B_ModificaCategoria);
        dialogo = nullptr;
        EXPECT_EQ(q->FieldByName("NUMERO_CONTA").AsString(), "1102");
        // Answers are queued ahead, since the question is asked while the click is still running.
        dlg.Answer(mrYes);
        Clica(f->B_ExcluiCategoria);
        EXPECT_TRUE(q->IsEmpty());
        EXPECT_FALSE(f->B_ExcluiCategoria->Enabled());
    });
    Confirma();
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_ven.conta_categoria"), 0);
    // the account's change and the delete
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna.parametro_log WHERE nome_tabela = 'VORNA_VEN.CONTA_CATEGORIA'"), 2);
}


// Leaves the per-company grid's column as the user's Tab does: a refusal
// ends the move silently (its message was shown).
void Deixa(TF_Entidade2_Cliente *f, int coluna) {
    // Run takes in the abort that a refusal raises. Its result is dropped here, so callers judge
    // the outcome by the messages shown and by the dataset's state.
    Dispatcher::Run(f, [&] { f->grdParametroContaColExit(coluna); });
}

// The client's own account and its accounts per company: the own account
// must be an acceptable one and then forbids per-company rows; only
// "Adiciona" starts a row, whose company and account are checked as their
// columns are left, the row written at once and logged.
TEST_F(ContabilidadeCliente, OwnAccountAndTheAccountsPerCompany) {
    const qint64 e = EmpresaAtual().toLongLong();
    Abre(9001, [&](TF_Entidade2_Cliente *f) {
        Preenche(f);
        data::TQuery *c = f->qryCliente.get();
        if (!f->Editando()) c->Edit();
        c->FieldByName("CONTA").SetAsString("1107"); // not released for clients
        dlg.ClearMessages();
        // Called through the dispatcher because a refusal is expected, and false is how it reports
        // one. The accepted account below calls the handler directly, so an exception there would
        // fail the test.
        EXPECT_FALSE(Dispatcher::Run(f, [&] { f->dbeContaContabilExit(f->dbeContaContabil); }));
        EXPECT_EQ(dlg.Last().text, QString::fromUtf8("Conta não parametrizada, ou não existe no Quorvane"));
        c->FieldByName("CONTA").SetAsString("1101");
        f->dbeContaContabilExit(f->dbeContaContabil);
        EXPECT_EQ(c->FieldByName("DESCRICAO_CONTA").AsString(), "CLIENTES VAREJO");
        dlg.ClearMessages();
        // The click itself counts as handled although no row is added; the refusal shows in the
        // message and in the dataset staying empty.
        EXPECT_TRUE(Clica(f->B_AdicionaEmpresa));
        EXPECT_EQ(dlg.Last().text, QString::fromUtf8("Para adicionar as contas por Empresa o campo \"Conta "
                                                     "Contábil\" não pode conter informação."));
        data::TQuery *q = f->Q_ParametroConta.get();
        EXPECT_TRUE(q->IsEmpty());
        // The description goes too, as the exit handler that filled it is not run for this change.
        c->FieldByName("CONTA").Clear();
        c->FieldByName("DESCRICAO_CONTA").Clear();

        // no row but through "Adiciona" (the Insert key, moving past the last row)
        EXPECT_THROW(q->Append(), data::EAbort);
        EXPECT_TRUE(Clica(f->B_AdicionaEmpresa)) << dlg.Texts().join(" | ").toStdString();
        ASSERT_EQ(q->State(), data::TDataSetState::dsInsert);
        EXPECT_FALSE(f->Editando()) << "the client row was saved first";
        // All six cases work on the same inserted row. A refused value leaves the row in dsInsert
        // and the next case overwrites the field. The company must be accepted before the
        // accounts, because each account is checked against it: 1103 belongs to e + 60 and so
        // fails for e.
        struct Caso {
            const char *caso;
            const char *campo;
            QVariant valor;
            // The grid column being left: 0 holds the company, 2 the account.
            int coluna;
            const char *mensagem; // nullptr: accepted
        } const casos[] = {
            {"company the user may not use", "CODIGO_EMPRESA", e + 70, 0,
             "Empresa inexistente ou não possui Plano de Contas cadastrado!"},
            {"the current company", "CODIGO_EMPRESA", e, 0, nullptr},
            {"account of another company", "CONTA", "1103", 2, "Conta inexistente ou não cadastrada para esta empresa!"},
            {"synthetic account", "CONTA", "1105", 2, "A conta não é do último nível !"},
            {"inactive account", "CONTA", "1104", 2, "Conta Contábil informada está desativada!"},
            {"analytic, active, released", "CONTA", "1101", 2, nullptr},
        };
        for (const Caso &k : casos) {
            SCOPED_TRACE(k.caso);
            q->FieldByName(QLatin1String(k.campo)).SetValue(k.valor);
            dlg.ClearMessages();
            Deixa(f, k.coluna);
            if (k.mensagem) {
                ASSERT_FALSE(dlg.Messages().empty());
                EXPECT_EQ(dlg.Last().text, QString::fromUtf8(k.mensagem));
                EXPECT_EQ(q->State(), data::TDataSetState::dsInsert);
            } else {
                EXPECT_TRUE(dlg.Messages().empty()) << dlg.Texts().join(" | ").toStdString();
            }
        }
        EXPECT_EQ(q->FieldByName("RAZAO_SOCIAL_EMPRESA").AsString(), "MATRIZ");
        EXPECT_EQ(q->State(), data::TDataSetState::dsBrowse); // the account posted the row
        EXPECT_EQ(q->FieldByName("DESCRICAO_CONTA").AsString(), "CLIENTES VAREJO");
        EXPECT_TRUE(f->B_ExcluiEmpresa->Enabled());

        // a row left without its account is dropped
        EXPECT_TRUE(Clica(f->B_AdicionaEmpresa));
        // e + 50 is a company the user may use, so the row is dropped for its empty account alone
        // and the count returns to 1.
        q->FieldByName("CODIGO_EMPRESA").SetValue(e + 50);
        Deixa(f, 2);
        EXPECT_EQ(q->RecordCount(), 1);
    });
    Confirma();
    EXPECT_EQ(Valor("SELECT codigo_empresa || '|' || codigo_conta_contabil FROM vorna_fis.parametro_cliente"
                    " WHERE codigo_cliente = 9001")
                  .toString(),
              QStringLiteral("%1|501").arg(e));
    // One entry for the one posted row: neither the refused values nor the dropped row may be
    // logged.
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna.parametro_log WHERE nome_tabela = 'VORNA_FIS.PARAMETRO_CLIENTE'"),
              1);
    // Opened again so that the row to delete is loaded from the database and not left over from
    // the insert.
    Abre(9001, [&](TF_Entidade2_Cliente *f) {
        ASSERT_EQ(f->Q_ParametroConta->RecordCount(), 1);
        dlg.Answer(mrYes);
        EXPECT_TRUE(Clica(f->B_ExcluiEmpresa));
        EXPECT_EQ(dlg.Messages().front().text, "Deseja excluir o registro?");
        EXPECT_TRUE(f->Q_ParametroConta->IsEmpty());
    });
    Confirma();
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fis.parametro_cliente"), 0);
}

// The automatic analytic account: the panel only where the company's group
// creates it; the synthetic account's checks (the type by the parameters);
// "Confirma" saves the client, asks, replaces an existing link only when
// told, and the created account becomes the client's; once created the
// panel is disabled; a failure of the database is wrapped and keeps the
// client saved.
TEST_F(ContabilidadeCliente, AutomaticAnalyticAccount) {
    const qint64 e = EmpresaAtual().toLongLong();
    Abre(9001, [&](TF_Entidade2_Cliente *f) {
        f->PageControl1->SetActivePage(f->tsContabilidade);
        EXPECT_FALSE(f->pnlContaAnalitica->Visible()) << "no parameters row creates it";
    });
    // The setting is stored under e + 50, not under the current company, so the panel has to
    // appear through the group.
    testdb::Exec("INSERT INTO vorna_fis.parametros (codigo_empresa, criar_conta_analit_cliente,"
                 " utiliza_contas_analiticas, tipo_classificacao_cliente) VALUES ($1 + 50, 1, 1, 'A') ON CONFLICT (codigo_empresa)"
                 " DO UPDATE SET criar_conta_analit_cliente = 1, utiliza_contas_analiticas = 1, tipo_classificacao_cliente = 'A'",
                 {e});
    // the group's rows that create the account ask for assets
    testdb::Exec("UPDATE vorna_fis.parametros SET tipo_classificacao_cliente = 'A' WHERE codigo_empresa IN ($1::int, $1::int + 50)",
                 {e});
    // Makes 505 a revenue account while the parameters ask for assets, which sets up the last
    // refusal in the list below.
    testdb::Exec("UPDATE vorna_fis.conta_contabil SET tipo_classificacao = 'R' WHERE codigo_conta_contabil = 505");
    // The client needs a linked account beforehand, or the question about replacing it would not
    // come up.
    testdb::Exec("UPDATE vorna_fin.cliente SET codigo_conta_contabil = 501 WHERE codigo_cliente = 9001");
    // Counted after the fixture's accounts are in, as the baseline for "nothing created" and later
    // for exactly one more.
    const int contas = Conta("SELECT count(*) FROM vorna_fis.conta_contabil");
    Abre(9001, [&](TF_Entidade2_Cliente *f) {
        Preenche(f);
        f->PageControl1->SetActivePage(f->tsContabilidade);
        ASSERT_TRUE(f->pnlContaAnalitica->Visible());
        EXPECT_TRUE(f->B_Confirma->Enabled());
        // The cases also fix the order of the checks: 1104 is inactive and has no child account
        // either, yet the message must be the one about being inactive.
        struct Caso {
            const char *conta, *mensagem;
        } const casos[] = {
            {"9999", "Atenção! Conta não cadastrada."},
            {"1104", "Atenção! Conta cadastrada e não ativa."},
            {"1101", "Atenção! A conta não é Sintética."},
            {"1105", "Atenção! O Tipo da Conta Sintética Informada \"Receitas\" não é o mesmo tipo de conta "
                     "parametrizado em Parâmetros Contábil, Aba Contas Contábeis/Conta Analítica Automática/Cliente "
                     "\"Ativo\"."},
        };
        for (const Caso &k : casos) {
            SCOPED_TRACE(k.conta);
            f->Edt_ContaSintetica->SetText(QLatin1String(k.conta));
            dlg.ClearMessages();
            EXPECT_FALSE(Dispatcher::Run(f, [&] { f->Edt_ContaSinteticaExit(f->Edt_ContaSintetica); }));
            ASSERT_FALSE(dlg.Messages().empty());
            EXPECT_EQ(dlg.Last().text, QString::fromUtf8(k.mensagem));
            EXPECT_TRUE(f->Lbl_ContaAnalitica->Caption().isEmpty());
        }
        // Only the database changes while the form stays open, so the exit handler has to read the
        // account afresh for the same number 1105 to pass now.
        testdb::Exec("UPDATE vorna_fis.conta_contabil SET tipo_classificacao = 'A' WHERE codigo_conta_contabil = 505");
        f->Edt_ContaSinteticaExit(f->Edt_ContaSintetica);
        EXPECT_EQ(f->Lbl_ContaAnalitica->Caption(), "CLIENTES");

        f->Edt_ContaSintetica->Clear();
        dlg.ClearMessages();
        EXPECT_FALSE(Clica(f->B_Confirma));
        EXPECT_EQ(dlg.Last().text, QString::fromUtf8("Conta Sintética não foi informada. Por Favor Verifique."));
        // the client holds a linked account: "No" to replacing it creates nothing
        f->Edt_ContaSintetica->SetText("1105");
        dlg.ClearMessages();
        // The first answer agrees to create the account, the second declines replacing the linked
        // one. They are used in the order the questions appear.
        dlg.Answer(mrYes);
        dlg.Answer(mrNo);
        EXPECT_TRUE(Clica(f->B_Confirma));
        EXPECT_EQ(dlg.Last().text,
                  QString::fromUtf8("Já existe Conta Contábil vinculada a este Cliente! Deseja substituir?"));
        EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fis.conta_contabil"), contas);
        dlg.ClearMessages();
        dlg.Answer(mrYes);
        dlg.Answer(mrYes);
        EXPECT_TRUE(Clica(f->B_Confirma)) << dlg.Texts().join(" | ").toStdString();
        EXPECT_TRUE(dlg.Texts().contains(QString::fromUtf8("Processo realizado com sucesso.")));
        // The synthetic 1105 already has the child 1105.1, so the new account is number 2, written
        // with four digits.
        EXPECT_EQ(f->qryCliente->FieldByName("CONTA").AsString(), "1105.0002");
        // Creating the account also leaves one row per company, although the "Adiciona" button
        // refuses such rows while the client has its own account.
        EXPECT_EQ(f->Q_ParametroConta->RecordCount(), 1);
        EXPECT_FALSE(f->B_Confirma->Enabled()) << "created once";
        EXPECT_FALSE(f->Edt_ContaSintetica->Enabled());
    });
    Confirma();
    // Two confirmations ran, the declined one and the accepted one, and together they may add only
    // one account.
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fis.conta_contabil"), contas + 1);
    EXPECT_EQ(Valor("SELECT c.conta FROM vorna_fin.cliente k JOIN vorna_fis.conta_contabil c ON"
                    " c.codigo_conta_contabil = k.codigo_conta_contabil WHERE k.codigo_cliente = 9001")
                  .toString(),
              "1105.0002");

    // a refusal of the database: wrapped, the client saved before it
    testdb::Exec("DELETE FROM vorna_fis.parametro_cliente");
    testdb::Exec("CREATE OR REPLACE FUNCTION vorna_fis.teste_plano_fechado() RETURNS trigger LANGUAGE plpgsql AS"
                 " $$ BEGIN RAISE EXCEPTION 'plano de contas fechado'; END $$");
    // From here each insert into the accounts table fails with that text, while saving the client
    // is not affected.
    testdb::Exec("CREATE TRIGGER teste_plano_fechado BEFORE INSERT ON vorna_fis.conta_contabil FOR EACH ROW"
                 " EXECUTE FUNCTION vorna_fis.teste_plano_fechado()");
    Abre(9001, [&](TF_Entidade2_Cliente *f) {
        Preenche(f);
        f->PageControl1->SetActivePage(f->tsContabilidade);
        ASSERT_TRUE(f->B_Confirma->Enabled());
        if (!f->Editando()) f->qryCliente->Edit();
        // An unsaved edit that serves as a probe: if it is in the table at the end, the client was
        // saved before the account failed and was not undone with it.
        f->qryCliente->FieldByName("OBSERVACAO").SetAsString("CONTA PEDIDA");
        f->Edt_ContaSintetica->SetText("1105");
        dlg.ClearMessages();
        dlg.Answer(mrYes);
        // A second answer is needed because the client still holds 1105.0002 and is asked about
        // replacing it.
        dlg.Answer(mrYes);
        EXPECT_FALSE(Clica(f->B_Confirma));
        bool embrulhada = false;
        // The list also holds the questions asked, so it is searched for one message carrying both
        // the form's own prefix and the database's text.
        for (const QString &t : dlg.Texts())
            embrulhada = embrulhada || (t.startsWith(QString::fromUtf8(
                                            "Ocorreu erro ao incluir Conta Contábil Automaticamente \r")) &&
                                        t.contains("plano de contas fechado"));
        EXPECT_TRUE(embrulhada) << dlg.Texts().join(" | ").toStdString();
    });
    // Must go before another test starts, since SetUp inserts into this table and would fail. A
    // failed ASSERT above only leaves the lambda, so this line is still reached. The function
    // stays, which CREATE OR REPLACE allows for.
    testdb::Exec("DROP TRIGGER teste_plano_fechado ON vorna_fis.conta_contabil");
    // Read without Confirma(), unlike the earlier openings: the note has to be stored by the
    // failed click alone.
    EXPECT_EQ(Valor("SELECT observacao FROM vorna_fin.cliente WHERE codigo_cliente = 9001").toString(), "CONTA PEDIDA");
}

} // namespace
