// The edit bases on a real database: the save and delete transactions, the
// commit hook, the read-only view and the close question.
#include "frame/FrameFixture.h"
#include "frame/forms/C_DetailGrid2.h"
#include "frame/forms/C_DetailGrid5.h"
#include "frame/forms/C_Detail_Grid.h"
#include "platform/ui/ScriptedDialogs.h"

#include <libpq-fe.h>

using namespace ui;

namespace {

// Fixture that puts two known rows, ANA as 1 and BETO as 2, in a real table and opens q over them
// with cached updates. The tests hand q to the edit forms, act as the user inside
// ScriptedDialogs::OnModal, and compare three views of the outcome: the state of q, the stored row
// read through testdb, and the transaction status of the connection. q opens on its first row, so
// an AlteraRegistro right after SetUp edits ANA.
class EditBases : public frametest::DataBaseFixture {
protected:
    void SetUp() override {
        // The width of 20 for nome matters: the failing saves write a 34-character name, which
        // PostgreSQL rejects when the statement runs, well after the field has accepted it.
        testdb::Exec("CREATE TABLE IF NOT EXISTS vorna.bases_registro (codigo integer PRIMARY KEY,"
                     " nome varchar(20) NOT NULL, valor numeric(12,2))");
        testdb::Exec("CREATE TABLE IF NOT EXISTS vorna.bases_gancho (texto varchar(40))");
        // A role that does not own the tables needs this grant before its statements can touch
        // them.
        testdb::Exec("GRANT ALL ON vorna.bases_registro, vorna.bases_gancho TO vorna_user");
        // CREATE TABLE IF NOT EXISTS keeps rows from an earlier run, so the tables are emptied
        // before every test. Leftover rows in permissao_form would also switch rights off in tests
        // that expect full rights.
        testdb::Exec("DELETE FROM vorna.bases_registro");
        testdb::Exec("DELETE FROM vorna.bases_gancho");
        testdb::Exec("DELETE FROM vorna.permissao_form");
        testdb::Exec("INSERT INTO vorna.bases_registro VALUES (1, 'ANA', 10), (2, 'BETO', 20)");
        DataBaseFixture::SetUp();
        // The OLD_ parameter carries the key as it was before the edit, so the WHERE clause finds
        // the stored row. CODIGO is absent from the SET list, so an edit never rewrites the key.
        upd.ModifySQL
            << "UPDATE VORNA.BASES_REGISTRO SET NOME = :NOME, VALOR = :VALOR WHERE CODIGO = :OLD_CODIGO";
        upd.InsertSQL
            << "INSERT INTO VORNA.BASES_REGISTRO (CODIGO, NOME, VALOR) VALUES (:CODIGO, :NOME, :VALOR)";
        upd.DeleteSQL << "DELETE FROM VORNA.BASES_REGISTRO WHERE CODIGO = :OLD_CODIGO";
        // The order by key makes row 1 the current one after Open, which the tests rely on when
        // they edit or delete without locating first.
        q.SQL() << "SELECT CODIGO, NOME, VALOR FROM VORNA.BASES_REGISTRO ORDER BY CODIGO";
        // A posted change stays in the dataset until it is applied. This is what lets the tests
        // tell a pending change, seen by UpdatesPending, from a stored one, seen by Nome.
        q.CachedUpdates = true;
        q.UpdateObject = &upd;
        q.Open();
    }
    void TearDown() override {
        // q is a member and would outlive the base TearDown, so it is closed while the fixture's
        // connection is still there.
        q.Close();
        DataBaseFixture::TearDown();
    }
    // Reads the table and not the buffer of q, so an edit that was typed but not saved does not
    // show here.
    static QString Nome(int codigo) {
        return testdb::Scalar("SELECT nome FROM vorna.bases_registro WHERE codigo = $1", {codigo}).toString();
    }
    // Asks libpq itself, independently of what Database1 believes. Any status but idle counts as
    // open, including a failed transaction that nobody rolled back.
    bool TransacaoAberta() const { return PQtransactionStatus(host) != PQTRANS_IDLE; }
    // Adds a rights row for the user operador, where 1 denies and 0 allows: (0, 0, 1) takes away
    // only the delete. The form name is that of the base class, such as TF_DetailGrid2, and not
    // the alias used in the tests.
    void SemDireito(const QString &tela, int insert, int update, int del) {
        testdb::Exec("INSERT INTO vorna.permissao_form (username, form, no_insert, no_update, no_delete)"
                     " VALUES ('operador', $1, $2, $3, $4)",
                     {tela, insert, update, del});
    }

    data::TUpdateSQL upd;
    data::TQuery q;
};

// A screen as the registers derive it: its own grid, an extra button and an
// extra menu item.
template <class Base> struct Tela : Base {
    // Members of Base need this-> because Base is a template parameter and its names are not
    // looked up otherwise.
    explicit Tela(TComponent *o) : Base(o) {
        Grade = Make<TDBGrid>(this, "DBGrid1", this);
        Extra = Make<TSpeedButton>(this, "B_Extra", this->Panel_ToolBar);
        Desligado = Make<TSpeedButton>(this, "B_Desligado", this->Panel_ToolBar);
        // Disabled before any view is shown, so that a restore which simply enables all buttons is
        // caught: this one has to come back disabled.
        Desligado->SetEnabled(false);
        Edita = Make<TDBEdit>(this, "E_Nome", this);
        Item = AddItem(this, this->PopupMenu2, "Imprime2", "&Imprime");
    }
    TDBGrid *Grade;
    TSpeedButton *Extra, *Desligado;
    TDBEdit *Edita;
    TMenuItem *Item;
};

using Tela2 = Tela<TF_DetailGrid2>;
using Tela5 = Tela<TF_DetailGrid5>;

// Rights that cannot be read: the error goes up and the window is not shown.
TEST_F(EditBases, DireitosIlegiveisNaoMostramAJanela) {
    ScriptedDialogs dlg;
    auto *f = CreateForm<Tela2>(nullptr);
    // Renames the rights table for the length of a scope. The destructor puts the name back when
    // the block ends, because every later test needs the table in its SetUp.
    struct SemTabela {
        SemTabela() { testdb::Exec("ALTER TABLE vorna.permissao_form RENAME TO permissao_form_fora"); }
        ~SemTabela() { testdb::Exec("ALTER TABLE vorna.permissao_form_fora RENAME TO permissao_form"); }
    };
    {
        SemTabela sem;
        // The form was created while the table still existed, so the error shows that the rights
        // are read when the register is opened and not when the form is built.
        EXPECT_THROW(f->NovoRegistro(&q), data::Exception);
        EXPECT_THROW(f->AlteraRegistro(&q), data::Exception);
    }
    EXPECT_TRUE(dlg.ModalForms.empty());
    // The failure comes before any Edit or Insert on q, so there is nothing for the caller to
    // cancel.
    EXPECT_EQ(q.State(), data::TDataSetState::dsBrowse);
    f->Free();
}

TEST_F(EditBases, GravacaoQueFalhaVoltaAEdicaoSemTransacao) {
    ScriptedDialogs dlg;
    auto *f = CreateForm<Tela2>(nullptr);
    const QString longo = "NOME COMPRIDO DEMAIS PARA A COLUNA";
    bool falhou = false;
    // This runs while the window is modal, in place of the user. AlteraRegistro returns only after
    // the window has closed, so the checks on the open window belong in here.
    dlg.OnModal = [&](TCustomForm *) {
        q.FieldByName("NOME").SetAsString(longo);
        // The flag is checked after AlteraRegistro, which also proves that the script ran at all;
        // an expectation inside a script that is never called would pass unnoticed.
        try {
            f->B_Grava->Click();
        } catch (const data::Exception &) {
            falhou = true;
        }
        // The save had already posted and applied the row when the database refused it. The form
        // has to bring q back to dsEdit with the typed text still there, so that the user can
        // correct it.
        EXPECT_EQ(q.State(), data::TDataSetState::dsEdit);
        EXPECT_EQ(q.FieldByName("NOME").AsString(), longo);
        // Both levels are checked: the flag kept by Database1 and the real status of the
        // connection.
        EXPECT_FALSE(dm->Database1->InTransaction());
        EXPECT_FALSE(TransacaoAberta());
        // the window stays open: close it without saving
        dlg.Answer(mrNo);
        f->Close();
    };
    f->AlteraRegistro(&q);
    EXPECT_TRUE(falhou);
    EXPECT_EQ(Nome(1), "ANA");
    EXPECT_EQ(q.State(), data::TDataSetState::dsBrowse);
    // After the answer No nothing may stay in the cache, or the next save would send the rejected
    // name again.
    EXPECT_FALSE(q.UpdatesPending());
    f->Free();
}

TEST_F(EditBases, GanchoDoCommitRodaNaMesmaTransacao) {
    ScriptedDialogs dlg;
    auto *f = CreateForm<Tela2>(nullptr);
    QString visto;
    // Makes the hook fail on the first save and succeed on the second, with the same form and the
    // same pending edit.
    bool falha = true;
    // The argument is false for a save and true for a delete. The hook runs after the row is
    // written and before the commit, so an exception from it undoes both.
    f->OnCommit = [&](bool exclusao) {
        EXPECT_FALSE(exclusao);
        data::TQuery g;
        // The text is copied from the table and not from q, so it can be CARLA only if the update
        // has already run in the transaction that the hook shares.
        g.SQL() << "INSERT INTO VORNA.BASES_GANCHO (TEXTO) SELECT NOME FROM VORNA.BASES_REGISTRO WHERE "
                   "CODIGO = 1";
        g.ExecSQL();
        data::TQuery l;
        l.SQL() << "SELECT NOME FROM VORNA.BASES_REGISTRO WHERE CODIGO = 1";
        l.Open();
        visto = l.FieldByName("NOME").AsString();
        if (falha) throw data::Exception("falha depois do gancho");
    };
    dlg.OnModal = [&](TCustomForm *) {
        q.FieldByName("NOME").SetAsString("CARLA");
        // The first click writes CARLA, runs the hook, and rolls back when the hook throws.
        EXPECT_THROW(f->B_Grava->Click(), data::Exception);
        // the hook saw the saved row; both are undone
        EXPECT_EQ(visto, "CARLA");
        EXPECT_EQ(Nome(1), "ANA");
        EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM vorna.bases_gancho").toInt(), 0);
        // The typed name survives the rollback, so the second click can save without typing it
        // again.
        EXPECT_EQ(q.FieldByName("NOME").AsString(), "CARLA");
        falha = false;
        f->B_Grava->Click();
    };
    f->AlteraRegistro(&q);
    EXPECT_EQ(Nome(1), "CARLA");
    // One row with CARLA remains, from the second run of the hook; the row inserted by the first
    // run went with the rollback.
    EXPECT_EQ(testdb::Scalar("SELECT texto FROM vorna.bases_gancho").toString(), "CARLA");
    EXPECT_FALSE(TransacaoAberta());
    EXPECT_FALSE(q.UpdatesPending());
    f->Free();
}

// Walks all components owned by the form and compares their state with the one expected for the
// mode. In a read-only view only B_Sair and Sair1 stay enabled; otherwise all buttons and items
// are enabled, except Desligado.
template <class T> void ConfereVisao(T *f, bool somenteLeitura) {
    for (int i = 0; i < f->ComponentCount(); ++i) {
        TComponent *c = f->Components(i);
        // Tested first because Desligado is a TSpeedButton too and would fail the general rule in
        // the normal mode.
        if (c == f->Desligado)
            EXPECT_FALSE(static_cast<TControl *>(c)->Enabled());
        else if (c->ClassNameIs("TSpeedButton"))
            EXPECT_EQ(static_cast<TControl *>(c)->Enabled(), !somenteLeitura || c == f->B_Sair)
                << c->Name().toStdString();
        else if (c->ClassNameIs("TMenuItem"))
            EXPECT_EQ(static_cast<TMenuItem *>(c)->Enabled(), !somenteLeitura || c == f->Sair1)
                << c->Name().toStdString();
        else if (c->ClassNameIs("TDBGrid"))
            EXPECT_EQ(static_cast<TDBGrid *>(c)->ReadOnly(), somenteLeitura);
    }
    // data-aware edits are left as they are
    EXPECT_TRUE(f->Edita->Enabled());
}

// Opens the same form three times: two read-only views in a row, then a new record with full
// rights. The form must not be created again in between, since the point is that states saved by
// one opening are restored by a later one.
template <class T> void VisaoSomenteLeitura(EditBases *t, data::TQuery &q, const QString &tela) {
    ScriptedDialogs dlg;
    auto *f = CreateForm<T>(nullptr);
    int mostrou = 0;
    auto mostra = f->OnShow;
    // Counts the calls and passes them on to the handler the form already had. That handler is
    // called without a check, so T has to come with OnShow set.
    f->OnShow = [&, mostra](TObject *s) {
        ++mostrou;
        mostra(s);
    };
    testdb::Exec("INSERT INTO vorna.permissao_form (username, form, no_update) VALUES ('operador', $1, 1)",
                 {tela});
    dlg.OnModal = [&](TCustomForm *) {
        if (f->SaveObjectsNow && f->OnActivate) // when the layer has not activated it yet
            f->OnActivate(f);
        EXPECT_TRUE(f->NO_Update);
        ConfereVisao(f, true);
        // a change made anyway is not asked about on closing
        q.FieldByName("NOME").SetAsString("ZECA");
        f->Close();
    };
    f->AlteraRegistro(&q);
    EXPECT_TRUE(dlg.Messages().empty());
    EXPECT_EQ(q.State(), data::TDataSetState::dsBrowse);
    // ZECA was discarded without a question, and q shows the stored name again.
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "ANA");
    // a second view in a row keeps the real states to restore
    dlg.OnModal = [&](TCustomForm *) {
        if (f->SaveObjectsNow && f->OnActivate) f->OnActivate(f);
        f->Close();
    };
    // If this second view saved the states it found, it would record the buttons as disabled, and
    // the opening below would restore them that way.
    f->AlteraRegistro(&q);

    testdb::Exec("DELETE FROM vorna.permissao_form");
    dlg.OnModal = [&](TCustomForm *) {
        EXPECT_FALSE(f->NO_Update);
        ConfereVisao(f, false);
        EXPECT_EQ(q.State(), data::TDataSetState::dsInsert);
        f->Close();
    };
    // Counts from zero again, so that the check below sees only the show of the new record.
    mostrou = 0;
    f->NovoRegistro(&q);
    // Zero means the saved states were used up by the restore and none is left for a later
    // opening.
    EXPECT_EQ(f->SavedObjectsCount, 0);
    // the show handler parked by the view is back and ran
    EXPECT_GE(mostrou, 1);
    EXPECT_TRUE(bool(f->OnShow));
    f->Free();
}

TEST_F(EditBases, VisaoSomenteLeituraENovoRegistroDevolve2) {
    VisaoSomenteLeitura<Tela2>(this, q, "TF_DetailGrid2");
}
TEST_F(EditBases, VisaoSomenteLeituraENovoRegistroDevolve5) {
    VisaoSomenteLeitura<Tela5>(this, q, "TF_DetailGrid5");
}

TEST_F(EditBases, PerguntaAoFecharComTresRespostas) {
    ScriptedDialogs dlg;
    auto *f = CreateForm<Tela2>(nullptr);
    // Cancel: stays open with the change; then Yes saves and closes
    dlg.OnModal = [&](TCustomForm *) {
        q.FieldByName("NOME").SetAsString("DORA");
        dlg.Answer(mrCancel);
        f->Close();
        // Settles the pending close at once, question included, so that the outcome of Cancel can
        // be checked while the script still runs. The last Close of a script goes without it and
        // is settled once the script returns.
        f->CheckModalEnd();
        EXPECT_FALSE(f->ModalEnded());
        EXPECT_EQ(f->ModalResult(), mrNone);
        EXPECT_EQ(q.State(), data::TDataSetState::dsEdit);
        EXPECT_EQ(q.FieldByName("NOME").AsString(), "DORA");
        dlg.Answer(mrYes);
        f->Close();
    };
    f->AlteraRegistro(&q);
    // Two questions: one answered with Cancel, one with Yes. The size is asserted because the next
    // lines index the list.
    ASSERT_EQ(dlg.Messages().size(), 2u);
    EXPECT_EQ(dlg.Messages()[0].text, "Dados alterados. Deseja gravar o registro?");
    EXPECT_EQ(dlg.Messages()[0].type, mtConfirmation);
    EXPECT_EQ(dlg.Messages()[0].buttons, (std::vector<TMsgDlgBtn>{mbYes, mbNo, mbCancel}));
    EXPECT_EQ(Nome(1), "DORA");

    // No: the change is dropped and the window closes
    dlg.ClearMessages();
    dlg.OnModal = [&](TCustomForm *) {
        q.FieldByName("NOME").SetAsString("EVA");
        dlg.Answer(mrNo);
        f->Close();
    };
    f->AlteraRegistro(&q);
    EXPECT_EQ(dlg.Messages().size(), 1u);
    EXPECT_EQ(Nome(1), "DORA");
    // q itself has to show DORA again, the value saved by the first part, and not the dropped EVA.
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "DORA");
    EXPECT_FALSE(q.UpdatesPending());

    // Yes with a save that fails: the window stays open
    dlg.ClearMessages();
    dlg.OnModal = [&](TCustomForm *) {
        q.FieldByName("NOME").SetAsString("NOME COMPRIDO DEMAIS PARA A COLUNA");
        dlg.Answer(mrYes);
        f->Close();
        // Close does not throw; the question, the save and its error all happen here. The name has
        // 34 characters for a column of 20.
        EXPECT_THROW(f->CheckModalEnd(), data::Exception);
        EXPECT_FALSE(f->ModalEnded());
        EXPECT_EQ(q.State(), data::TDataSetState::dsEdit);
        EXPECT_FALSE(TransacaoAberta());
        dlg.Answer(mrNo);
        f->Close();
    };
    f->AlteraRegistro(&q);
    EXPECT_EQ(Nome(1), "DORA");
    f->Free();
}

TEST_F(EditBases, ExcluiRegistro5SemPerguntaSoComSim) {
    ScriptedDialogs dlg;
    auto *f = CreateForm<Tela5>(nullptr);
    // With the question turned off, the third argument stands in for the user's answer. Anything
    // but mrYes, even mrOk, leaves both rows.
    for (int r : {mrNo, mrCancel, mrOk, mrNone}) {
        f->ExcluiRegistro(&q, false, r);
        EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM vorna.bases_registro").toInt(), 2) << r;
    }
    EXPECT_TRUE(dlg.Messages().empty());
    // asking: No deletes nothing
    dlg.Answer(mrNo);
    // When the question is asked, its answer decides: the mrYes passed here is overruled by the
    // scripted No.
    f->ExcluiRegistro(&q, true, mrYes);
    ASSERT_EQ(dlg.Messages().size(), 1u);
    EXPECT_EQ(dlg.Messages()[0].text, "Deseja excluir registro?");
    EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM vorna.bases_registro").toInt(), 2);
    // without asking, Yes deletes the current row in its transaction
    bool exclusao = false;
    f->OnCommit = [&](bool e) { exclusao = e; };
    f->ExcluiRegistro(&q, false, mrYes);
    EXPECT_TRUE(exclusao);
    EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM vorna.bases_registro").toInt(), 1);
    // The current row was 1, so BETO is the one that must remain.
    EXPECT_EQ(Nome(2), "BETO");
    EXPECT_FALSE(TransacaoAberta());
    f->Free();
}

TEST_F(EditBases, ExclusaoConfereODireitoEDesfazAFalha) {
    ScriptedDialogs dlg;
    auto *f = CreateForm<Tela2>(nullptr);
    // The rows are added after the form was created, so the refusal shows that the rights are
    // looked up at the moment of the delete. Each form looks under its own name, hence one row for
    // each.
    SemDireito("TF_DetailGrid2", 0, 0, 1);
    SemDireito("TF_DetailGrid5", 0, 0, 1);
    EXPECT_THROW(f->ExcluiRegistro(&q), data::EAbort);
    // refused before the question is asked
    ASSERT_EQ(dlg.Messages().size(), 1u);
    EXPECT_EQ(dlg.Messages()[0].text, "Usuário sem permissão para excluir registros desta tela.");
    // also for a caller that deletes without asking
    auto *f5 = CreateForm<Tela5>(nullptr);
    EXPECT_THROW(f5->ExcluiRegistro(&q, false, mrYes), data::EAbort);
    f5->Free();
    EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM vorna.bases_registro").toInt(), 2);
    testdb::Exec("DELETE FROM vorna.permissao_form");

    // a failing hook undoes the delete and drops the cached changes
    f->OnCommit = [](bool) { throw data::Exception("recusado"); };
    dlg.Answer(mrYes);
    EXPECT_THROW(f->ExcluiRegistro(&q), data::Exception);
    EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM vorna.bases_registro").toInt(), 2);
    EXPECT_FALSE(q.UpdatesPending());
    // A delete held in the cache hides the row in q; the count of 2 shows that it was brought back
    // there as well as in the table.
    EXPECT_EQ(q.RecordCount(), 2);
    EXPECT_FALSE(TransacaoAberta());
    f->Free();
}

TEST_F(EditBases, NovoGravaEPreparaOutroComOShowDaTela) {
    ScriptedDialogs dlg;
    auto *f = CreateForm<Tela5>(nullptr);
    int preparados = 0;
    // Replaces the form's own handler with one that fills in a default. The state is tested
    // because a field can be written only while q is being edited or inserted, and 99 is meant for
    // new rows only.
    f->OnShow = [&](TObject *) {
        ++preparados;
        if (q.State() == data::TDataSetState::dsInsert) q.FieldByName("VALOR").SetAsFloat(99);
    };
    int codigo = 10;
    // B_Novo saves row 10 and starts another in the same window; B_Grava then saves row 11.
    // codigo++ supplies the two keys.
    dlg.OnModal = [&](TCustomForm *) {
        q.FieldByName("CODIGO").SetAsInteger(codigo++);
        q.FieldByName("NOME").SetAsString("NOVO");
        f->B_Novo->Click();
        EXPECT_EQ(q.State(), data::TDataSetState::dsInsert);
        // Nobody typed this 99. It shows that B_Novo ran the show handler again for the second
        // row.
        EXPECT_EQ(q.FieldByName("VALOR").AsFloat(), 99.0);
        q.FieldByName("CODIGO").SetAsInteger(codigo++);
        q.FieldByName("NOME").SetAsString("OUTRO");
        f->B_Grava->Click();
    };
    f->NovoRegistro(&q);
    EXPECT_EQ(Nome(10), "NOVO");
    EXPECT_EQ(Nome(11), "OUTRO");
    EXPECT_EQ(testdb::Scalar("SELECT valor FROM vorna.bases_registro WHERE codigo = 11").toDouble(), 99.0);
    EXPECT_GE(preparados, 1);
    f->Free();
}

TEST_F(EditBases, ConsultaNaoEditaEDevolveOsBotoes) {
    ScriptedDialogs dlg;
    auto *f = CreateForm<Tela5>(nullptr);
    // Disabled beforehand, so that the checks after the consultation tell a restore of the former
    // states from a plain enabling of all buttons.
    f->Novo1->SetEnabled(false);
    f->B_Novo->SetEnabled(false);
    dlg.OnModal = [&](TCustomForm *) {
        EXPECT_FALSE(f->B_Grava->Enabled());
        EXPECT_FALSE(f->Grava1->Enabled());
        EXPECT_EQ(q.State(), data::TDataSetState::dsBrowse);
        f->Close();
    };
    // Returns after the script has closed the window; by then the save button and item must be
    // enabled again.
    f->ConsultaRegistro(&q);
    EXPECT_TRUE(f->B_Grava->Enabled());
    EXPECT_TRUE(f->Grava1->Enabled());
    EXPECT_FALSE(f->B_Novo->Enabled());
    EXPECT_FALSE(f->Novo1->Enabled());
    f->Free();
}

TEST_F(EditBases, DetailGridAntigoPorLetra) {
    ScriptedDialogs dlg;
    auto *f = CreateForm<TF_Detail_Grid>(nullptr);
    auto *e = Make<TDBEdit>(f, "E_Nome", f);
    f->FirstTabField = e;
    // This form is tested without cached updates: q is closed for the switch and reopened, and a
    // post then goes to the table without waiting to be applied.
    q.Close();
    q.CachedUpdates = false;
    q.Open();
    // N: each OK saves and starts the next row; the window stays open
    dlg.OnModal = [&](TCustomForm *) {
        EXPECT_EQ(q.State(), data::TDataSetState::dsInsert);
        q.FieldByName("CODIGO").SetAsInteger(7);
        q.FieldByName("NOME").SetAsString("SETE");
        f->B_OK->Click();
        // OK has stored row 7 and q is already on a new one, while ModalResult stays mrNone so
        // that the window does not close.
        EXPECT_EQ(q.State(), data::TDataSetState::dsInsert);
        EXPECT_EQ(f->ModalResult(), mrNone);
        q.FieldByName("CODIGO").SetAsInteger(8);
        f->B_Cancela->Click();
    };
    f->NovoRegistro(&q);
    EXPECT_EQ(Nome(7), "SETE");
    // Rows 1, 2 and 7. Row 8 was still being typed when B_Cancela dropped it.
    EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM vorna.bases_registro").toInt(), 3);
    EXPECT_EQ(q.State(), data::TDataSetState::dsBrowse);
    // A: closing another way than OK drops the change
    q.Locate("CODIGO", 1);
    dlg.OnModal = [&](TCustomForm *) {
        q.FieldByName("NOME").SetAsString("OUTRO");
        f->Close();
    };
    f->AlteraRegistro(&q);
    EXPECT_EQ(Nome(1), "ANA");
    EXPECT_EQ(q.State(), data::TDataSetState::dsBrowse);
    // C: the controls are off, OK closes
    dlg.OnModal = [&](TCustomForm *) {
        EXPECT_FALSE(e->Enabled());
        EXPECT_TRUE(f->B_OK->Enabled());
        f->B_OK->Click();
    };
    f->ConsultaRegistro(&q);
    // without a dataset the window refuses to work
    dlg.ClearMessages();
    // Removes the script of the previous step, which expects an open dataset and would fail with a
    // null one.
    dlg.OnModal = nullptr;
    f->NovoRegistro(nullptr);
    ASSERT_FALSE(dlg.Messages().empty());
    EXPECT_EQ(dlg.Messages()[0].text, "Procedimento inválido de ativação do formulário.");
    f->Free();
}

} // namespace
