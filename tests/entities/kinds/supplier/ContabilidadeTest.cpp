// The supplier's ledger accounts: its own account and history code resolved
// on save, per company typed into the grid, per category through its dialog,
// and the analytic account the database creates under a synthetic one.
#include "entities/kinds/supplier/FornecedorFixture.h"

#include "entities/kinds/supplier/U_Entidade2_Fornecedor_Conta_Categoria.h"
#include "frame/forms/C_BaseComum.h"
#include "frame/forms/C_PesquisaGlobal2.h"

using namespace ui;
using entidadeteste::Clica;
using entidadeteste::Fecha;

namespace {

// Gives the tests a small chart of accounts and one supplier, then drives the real form through
// Abre and checks both the dialogs it raised and the rows it left. Clicks and exit handlers run
// inside the Abre callback, where the form is available. The recorded messages in dlg and the
// dialogo callback are shared state, so tests clear or set them before the action they watch.
// Stored values are read back with Valor after the form's work, which proves that typed codes were
// turned into ids.
class Contabilidade : public fornecedorteste::Fornecedor {
protected:
    // The base set-up runs first, then these statements in order. Rows that refer to accounts are
    // deleted before the accounts. Companies aren't emptied here, hence the upsert.
    void SetUp() override {
        Fornecedor::SetUp();
        // Each account stands for one outcome: 101 is usable, 102 is allowed but inactive, 103 is
        // active but missing from conta_contabil_fornecedor, and 104 belongs to company 3, to
        // which OPERADOR has no access. 100 and 105 are parents of types P and D. Company 2 is
        // open to the user but has no accounts. Changing a row here can turn a refusal in one of
        // the tests into another.
        for (const char *sql : {
                 "DELETE FROM vorna_fis.parametro_fornecedor",
                 "DELETE FROM vorna_mat.conta_categoria",
                 "DELETE FROM vorna_fis.parametros",
                 "DELETE FROM vorna_fis.conta_contabil_fornecedor",
                 "DELETE FROM vorna_fis.conta_contabil",
                 "DELETE FROM vorna_fis.historico",
                 "DELETE FROM vorna_mat.categoria_nota_entrada",
                 "DELETE FROM vorna.usuario_empresa",
                 "INSERT INTO vorna_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'MATRIZ'), (2, "
                 "'SEM PLANO'),"
                 " (3, 'OUTRO GRUPO') ON CONFLICT (codigo_empresa) DO UPDATE SET razao_social = "
                 "EXCLUDED.razao_social",
                 "INSERT INTO vorna.usuario_empresa (usuario, codigo_empresa) VALUES ('OPERADOR', 1), "
                 "('OPERADOR', 2)",
                 "INSERT INTO vorna_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, "
                 "descricao,"
                 " codigo_conta_pai, ativa, tipo_classificacao) VALUES"
                 " (100, 1, '2.1', 'FORNECEDORES', NULL, 1, 'P'), (101, 1, '2.1.0001', 'FORNECEDOR "
                 "NACIONAL', 100, 1, 'P'),"
                 " (102, 1, '2.1.0002', 'FORNECEDOR ANTIGO', 100, 0, 'P'), (103, 1, '2.1.0003', 'NAO "
                 "LIBERADA', 100, 1, 'P'),"
                 " (104, 3, '3.1.0001', 'OUTRA EMPRESA', NULL, 1, 'P'), (105, 1, '4.1', 'DESPESAS', NULL, 1, "
                 "'D'),"
                 " (106, 1, '4.1.0001', 'SERVICOS', 105, 1, 'D')",
                 "INSERT INTO vorna_fis.conta_contabil_fornecedor VALUES (101), (102), (104), (106)",
                 "INSERT INTO vorna_fis.historico VALUES (1, 10, 'PAGAMENTO FORNECEDOR')",
                 "INSERT INTO vorna_mat.categoria_nota_entrada (id_categoria_nota_entrada, numero, "
                 "descricao, ativa)"
                 " VALUES (1, 1, 'MATERIA PRIMA', 1), (2, 2, 'DESATIVADA', 0)",
                 "INSERT INTO vorna_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, situacao) "
                 "VALUES"
                 " (9001, 9001, 'FRIGORIFICO ALFA LTDA', 'A')",
             })
            testdb::Exec(QString::fromUtf8(sql));
    }
};

TEST_F(Contabilidade, SupplierAccountResolvedOnSave) {
    struct Caso {
        const char *conta, *historico;
        const char *mensagem;
        const char *codigo, *idHistorico;
    };
    // 2.1 exists as account 100, yet it gets the same refusal as the unknown 9.9. 2.1.0002 is on
    // the allowed list, so it gets past that check and fails on being inactive. Leaving both
    // fields blank is valid and stores nothing.
    const Caso casos[] = {
        {"2.1.0001", "10", "", "101", "1"},
        {"", "", "", "", ""},
        {"9.9", "", "Conta Contábil não cadastrada!", "", ""},
        {"2.1", "", "Conta Contábil não cadastrada!", "", ""},
        {"2.1.0002", "", "Conta Contábil informada está desativada!", "", ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.conta);
        // Without this reset the 101/1 saved by the first case would still be there when the later
        // ones expect empty columns.
        testdb::Exec("UPDATE vorna_mat.fornecedor SET codigo_conta_contabil = NULL, id_historico = NULL");
        Abre([&](TF_Entidade2_Fornecedor *f) {
            f->qryFornecedor->Edit();
            f->qryFornecedor->FieldByName("CONTA").SetAsString(c.conta);
            f->qryFornecedor->FieldByName("CODIGO_HISTORICO").SetAsString(c.historico);
            dlg.ClearMessages();
            const bool gravou = Clica(f->B_Grava);
            // An empty mensagem means the save must succeed; the dialogs are printed on failure to
            // show which check stopped it.
            EXPECT_EQ(gravou, !*c.mensagem) << dlg.Texts().join(" | ").toStdString();
            if (*c.mensagem) {
                EXPECT_EQ(dlg.Last().text.toStdString(), c.mensagem);
                // A refusal also has to bring the accounting tab forward, where the field to
                // correct is.
                EXPECT_EQ(f->PageControl1->ActivePage(), f->tsContabilidade);
            }
        });
        Confirma();
        // coalesce is needed because joining text with NULL gives NULL in SQL. A saved case reads
        // 101/1 and a refused or blank one reads just the slash.
        EXPECT_EQ(
            Valor(
                "SELECT coalesce(codigo_conta_contabil::text, '') || '/' || coalesce(id_historico::text, '')"
                " FROM vorna_mat.fornecedor")
                .toString()
                .toStdString(),
            std::string(c.codigo) + "/" + c.idHistorico);
    }
}

// 2.1.0003 is active and belongs to company 1, so only its absence from the allowed list can
// refuse it. The handler is called directly, which lets its EAbort reach the test after the
// warning is shown.
TEST_F(Contabilidade, SupplierAccountExitTakesAllowedAccountsOnly) {
    Abre([&](TF_Entidade2_Fornecedor *f) {
        f->qryFornecedor->Edit();
        f->qryFornecedor->FieldByName("CONTA").SetAsString("2.1.0003");
        EXPECT_THROW(f->dbeContaContabilExit(f->dbeContaContabil), data::EAbort);
        EXPECT_EQ(dlg.Last().text, "Conta não parametrizada, ou não existe no Quorvane");
        EXPECT_EQ(dlg.Last().type, mtWarning);
        f->qryFornecedor->FieldByName("CONTA").SetAsString("2.1.0001");
        f->dbeContaContabilExit(f->dbeContaContabil);
        // The description is filled by the exit handler itself, before any save.
        EXPECT_EQ(f->qryFornecedor->FieldByName("DESCRICAO_CONTA").AsString(), "FORNECEDOR NACIONAL");
    });
}

// The per-company grid: its refusals and a row written at once.
TEST_F(Contabilidade, AccountPerCompany) {
    // A supplier-wide account and per-company accounts exclude each other, so this one is put in
    // place to provoke the refusal.
    testdb::Exec("UPDATE vorna_mat.fornecedor SET codigo_conta_contabil = 101");
    Abre([&](TF_Entidade2_Fornecedor *f) {
        data::TQuery *q = f->qryParametroFornecedor.get();
        // The click itself counts as done even when the row is refused, so the message and the
        // dataset not being in edit are what prove the refusal.
        EXPECT_TRUE(Clica(f->B_AdicionaEmpresa));
        EXPECT_EQ(
            dlg.Last().text,
            "Para adicionar as contas por Empresa o campo \"Conta Contábil\" não pode conter informação.");
        EXPECT_FALSE(basecomum::EmEdicao(q));
        f->qryFornecedor->Edit();
        f->qryFornecedor->FieldByName("CONTA").Clear();
        // Saves the cleared account so that the next opening can add a company. ASSERT inside the
        // callback leaves only the callback, not the test.
        ASSERT_TRUE(Clica(f->B_Grava)) << dlg.Texts().join(" | ").toStdString();
    });
    Abre([&](TF_Entidade2_Fornecedor *f) {
        data::TQuery *q = f->qryParametroFornecedor.get();
        // no row without "Adiciona"
        EXPECT_THROW(q->Append(), data::EAbort);
        struct Passo {
            int coluna;
            const char *campo, *valor, *mensagem;
        };
        // The steps work on one inserted row and depend on their order. Company 2 fails for having
        // no accounts and company 3, which has one, for the user's lack of access. Once 1 is
        // accepted, 3.1.0001 is refused because it belongs to company 3.
        const Passo passos[] = {
            {0, "CODIGO_EMPRESA", "2", "Empresa inexistente ou não possui Plano de Contas cadastrado!"},
            {0, "CODIGO_EMPRESA", "3", "Empresa inexistente ou não possui Plano de Contas cadastrado!"},
            {0, "CODIGO_EMPRESA", "1", ""},
            {2, "CONTA", "3.1.0001", "Conta inexistente ou não cadastrada para esta empresa!"},
            {2, "CONTA", "2.1.0002", "Conta Contábil informada está desativada!"},
            {2, "CONTA", "2.1.0001", ""},
        };
        ASSERT_TRUE(Clica(f->B_AdicionaEmpresa));
        ASSERT_EQ(q->State(), data::TDataSetState::dsInsert);
        for (const Passo &p : passos) {
            SCOPED_TRACE(p.valor);
            dlg.ClearMessages();
            // the cell the user types into; leaving it runs the column's check
            if (f->grdParametroFornecedor->SelectedIndex() != p.coluna)
                f->grdParametroFornecedor->SetSelectedIndex(p.coluna);
            // The value is set after the column is selected, because the exit handler below checks
            // the selected column.
            q->FieldByName(p.campo).SetAsString(p.valor);
            bool abortou = false;
            try {
                f->grdParametroFornecedorColExit(f->grdParametroFornecedor);
            } catch (const data::EAbort &) {
                // The abort is caught so that the same row stays in insert and the next step can
                // correct the value.
                abortou = true;
            }
            EXPECT_EQ(abortou, *p.mensagem != 0);
            if (*p.mensagem) EXPECT_EQ(dlg.Last().text.toStdString(), p.mensagem);
        }
        // No step posts the row: leaving the account cell with a valid account does, taking the
        // dataset from insert to browse.
        EXPECT_EQ(q->State(), data::TDataSetState::dsBrowse);
        EXPECT_EQ(q->FieldByName("RAZAO_SOCIAL_EMPRESA").AsString(), "MATRIZ");
    });
    Confirma();
    EXPECT_EQ(
        Valor("SELECT codigo_empresa || '/' || codigo_conta_contabil FROM vorna_fis.parametro_fornecedor")
            .toString(),
        "1/101");
}

// F3 in the grid's company and account cells fills them from the lookups.
TEST_F(Contabilidade, AccountPerCompanyByItsLookups) {
    // The lookup form is a global that may already exist; only an instance created here is freed
    // at the end.
    const bool criou = F_PesquisaGlobal2 == nullptr;
    if (criou) F_PesquisaGlobal2 = CreateForm<TF_PesquisaGlobal2>(nullptr);
    // Answers for the lookups in the order they open: the company first, then the account. Each
    // opening takes one, so an extra lookup would find the list empty.
    QStringList escolhas = {"1", "2.1.0001"};
    Abre([&](TF_Entidade2_Fornecedor *f) {
        dialogo = [&](TCustomForm *form) {
            // Searching by the first field, whatever its name, lets one callback serve both
            // lookups.
            ASSERT_TRUE(F_PesquisaGlobal2->Query->Locate(F_PesquisaGlobal2->Query->Fields(0)->FieldName(),
                                                         escolhas.takeFirst()));
            form->SetModalResult(mrOk);
        };
        ASSERT_TRUE(Clica(f->B_AdicionaEmpresa));
        f->grdParametroFornecedor->SetSelectedIndex(0);
        f->grdParametroFornecedorF3();
        EXPECT_EQ(f->qryParametroFornecedor->FieldByName("RAZAO_SOCIAL_EMPRESA").AsString(), "MATRIZ");
        f->grdParametroFornecedor->SetSelectedIndex(2);
        f->grdParametroFornecedorF3();
        EXPECT_EQ(f->qryParametroFornecedor->State(), data::TDataSetState::dsBrowse);
        // Dropped so that no later dialog draws from the used-up list.
        dialogo = nullptr;
    });
    Confirma();
    // Sets the pointer back to null as well, so a later null check creates a new form instead of
    // using a freed one.
    if (criou) FreeAndNil(F_PesquisaGlobal2);
    EXPECT_EQ(
        Valor("SELECT codigo_empresa || '/' || codigo_conta_contabil FROM vorna_fis.parametro_fornecedor")
            .toString(),
        "1/101");
}

TEST_F(Contabilidade, CategoryDialog) {
    struct Caso {
        const char *nome;
        const char *empresa, *categoria, *conta;
        const char *mensagem;
    };
    // Order matters for the last two cases: the sixth saves category 1 with account 101 and a
    // blank company, and the seventh repeats it with company 1 spelled out. It is still refused as
    // a duplicate, so blank and the current company count as the same.
    const Caso casos[] = {
        {"no account", "", "1", "", "A conta contábil deve ser informada!"},
        {"account of no company of the group", "", "1", "3.1.0001",
         "Conta Contábil não cadastrada para empresa informada, ou esta incorreta!!"},
        {"inactive account", "", "1", "2.1.0002", "Conta Contábil informada está desativada!!"},
        {"company not allowed", "3", "1", "3.1.0001",
         "A Empresa informada não possui plano de contas cadastrado ou o usuário não tem permissão para "
         "usá-la!!"},
        {"inactive category", "", "2", "2.1.0001", "A categoria informada não está ativa!"},
        {"current company", "", "1", "2.1.0001", ""},
        {"same category and account", "1", "1", "2.1.0001",
         "Esta Categoria de Entrada e esta Conta Contábil já estão cadastradas."},
    };
    // Expected rows in the grid: 0 through the five refusals, 1 after the saved case and still 1
    // after the duplicate.
    int gravadas = 0;
    Abre([&](TF_Entidade2_Fornecedor *f) {
        for (const Caso &c : casos) {
            SCOPED_TRACE(c.nome);
            if (!*c.mensagem) ++gravadas;
            // Has to be set before the add button is clicked, since the dialog is filled in and
            // answered while that click is still running.
            dialogo = [&](TCustomForm *form) {
                auto *d = F_Entidade2_Fornecedor_Conta_Categoria;
                auto campo = [d](const char *n) -> data::TField & { return d->qry->FieldByName(n); };
                campo("CODIGO_EMPRESA").SetAsString(c.empresa);
                campo("SEQUENCIAL_CATEGORIA_ENTRADA").SetAsString(c.categoria);
                campo("NUMERO_CONTA").SetAsString(c.conta);
                campo("CODIGO_HISTORICO").SetAsString("10");
                dlg.ClearMessages();
                const bool gravou = Clica(d->B_Grava);
                EXPECT_EQ(gravou, !*c.mensagem) << dlg.Texts().join(" | ").toStdString();
                if (*c.mensagem) {
                    ASSERT_FALSE(dlg.Messages().empty());
                    EXPECT_EQ(dlg.Last().text.toStdString(), c.mensagem);
                    // A refused save must leave the entry open for correction. The No is queued
                    // before closing, as the reply to a question about the unsaved entry.
                    EXPECT_TRUE(d->Editando());
                    dlg.Answer(mrNo);
                    Fecha(form);
                }
            };
            EXPECT_TRUE(Clica(f->B_AdicionaCategoria));
            EXPECT_EQ(f->qryContaCategoria->RecordCount(), gravadas);
        }
        EXPECT_EQ(f->qryContaCategoria->FieldByName("DESCRICAO_HISTORICO").AsString(),
                  "PAGAMENTO FORNECEDOR");
    });
    Confirma();
    // History code 10 is stored as its id 1, and the blank company stays NULL, shown as a dash,
    // instead of being replaced by 1.
    EXPECT_EQ(
        Valor("SELECT sequencial_categoria_entrada || '/' || codigo_conta_contabil || '/' || id_historico ||"
              " '/' || coalesce(codigo_empresa::text, '-') FROM vorna_mat.conta_categoria")
            .toString(),
        "1/101/1/-");
}

// With no row in parametros the panel for creating an account stays hidden. OnShow is called by
// hand because the panel's visibility is checked right after the tab's show event.
TEST_F(Contabilidade, AutomaticAnalyticAccount) {
    Abre([&](TF_Entidade2_Fornecedor *f) {
        f->tsContabilidade->OnShow(f->tsContabilidade);
        EXPECT_FALSE(f->pnlContaAnalitica->Visible());
    });
    // Turns the feature on for accounts of type P, and the form is opened anew to see it.
    testdb::Exec("INSERT INTO vorna_fis.parametros VALUES (1, 1, 1, 'P')");
    Abre([&](TF_Entidade2_Fornecedor *f) {
        f->tsContabilidade->OnShow(f->tsContabilidade);
        ASSERT_TRUE(f->pnlContaAnalitica->Visible());
        EXPECT_TRUE(f->B_Confirma->Enabled());
        struct Caso {
            const char *conta, *mensagem;
        };
        // 8.8 doesn't exist, 2.1.0001 isn't a synthetic account, and 4.1 is one but has type D
        // where the parameter asks for P.
        const Caso casos[] = {
            {"8.8", "Atenção! Conta não cadastrada."},
            {"2.1.0001", "Atenção! A conta não é Sintética."},
            {"4.1",
             "Atenção! O Tipo da Conta Sintética Informada \"Despesas\" não é o mesmo tipo de conta "
             "parametrizado em "
             "Parâmetros Contábil, Aba Contas Contábeis/Conta Analítica Automática/Fornecedor \"Passivo\"."},
        };
        for (const Caso &c : casos) {
            SCOPED_TRACE(c.conta);
            f->edtContaSintetica->SetText(c.conta);
            EXPECT_THROW(f->edtContaSinteticaExit(f->edtContaSintetica), data::EAbort);
            EXPECT_EQ(dlg.Last().text.toStdString(), c.mensagem);
            // A refused account must not leave a description behind in the label.
            EXPECT_EQ(f->lblContaAnalitica->Caption(), "");
        }
        f->edtContaSintetica->SetText("2.1");
        f->edtContaSinteticaExit(f->edtContaSintetica);
        EXPECT_EQ(f->lblContaAnalitica->Caption(), "FORNECEDORES");
        dlg.ClearMessages();
        // The Yes is queued before the click, because the confirmation is asked while the click
        // runs.
        dlg.Answer(mrYes);
        EXPECT_TRUE(Clica(f->B_Confirma)) << dlg.Texts().join(" | ").toStdString();
        EXPECT_EQ(dlg.Texts(), QStringList({"Deseja incluir Conta Contábil Automaticamente?",
                                            "Processo realizado com sucesso."}));
        // The new number follows the highest child of 2.1, which is 2.1.0003. The inactive 0002
        // and the not allowed 0003 keep their numbers, so the result is 0004.
        EXPECT_EQ(f->qryFornecedor->FieldByName("CONTA").AsString(), "2.1.0004");
        EXPECT_EQ(f->qryParametroFornecedor->RecordCount(), 1);
        // Stays disabled after success, so a second click can't create another account for the
        // same supplier.
        EXPECT_FALSE(f->B_Confirma->Enabled());
    });
    // B_Grava is never clicked in this test, yet the supplier row already points to the new
    // account. That account carries the supplier's name and has 100, the id of 2.1, as its parent.
    EXPECT_EQ(
        Valor("SELECT c.conta || '/' || c.descricao || '/' || c.codigo_conta_pai FROM vorna_mat.fornecedor f"
              " JOIN vorna_fis.conta_contabil c ON c.codigo_conta_contabil = f.codigo_conta_contabil")
            .toString(),
        "2.1.0004/FRIGORIFICO ALFA LTDA/100");
}

} // namespace
