// The browse bases on a real database: rights on the buttons, the buttons
// following the rows, refreshing one row and the extra filter condition.
#include "frame/FrameFixture.h"
#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/C_EntryGrid2.h"
#include "frame/forms/C_EntryGrid5.h"
#include "frame/forms/U_Listagem.h"
#include "frame/forms/C_DetailGrid5.h"
#include "frame/forms/C_Detail_Grid.h"
#include "platform/ui/ScriptedDialogs.h"
#include "platform/ui/UiTesting.h"

using namespace ui;

namespace {

class BrowseBases : public frametest::DataBaseFixture {
protected:
    // The rows are prepared before the base SetUp runs. The table may be left from an earlier run,
    // so it is emptied and filled again, and each test starts with codes 1 to 3 and no denied
    // rights.
    void SetUp() override {
        testdb::Exec(
            "CREATE TABLE IF NOT EXISTS vorna.bases_lista (codigo integer PRIMARY KEY, nome varchar(40))");
        // A newly created table gives other roles no access, so vorna_user needs the grant.
        testdb::Exec("GRANT ALL ON vorna.bases_lista TO vorna_user");
        testdb::Exec("DELETE FROM vorna.bases_lista");
        testdb::Exec("DELETE FROM vorna.permissao_form");
        testdb::Exec("INSERT INTO vorna.bases_lista VALUES (1, 'ANA'), (2, 'BETO'), (3, 'CARLA')");
        DataBaseFixture::SetUp();
    }
    // Stores a denial for the user operador, where 1 takes a right away and 0 leaves it. The
    // screen is named by its class, so ("Lista5", 0, 0, 1) forbids only deleting there. Call it
    // before Show, since that is when a form reads its rights.
    static void SemDireito(const QString &tela, int insert, int update, int del) {
        testdb::Exec("INSERT INTO vorna.permissao_form (username, form, no_insert, no_update, no_delete)"
                     " VALUES ('operador', $1, $2, $3, $4)",
                     {tela, insert, update, del});
    }
};

struct Lista2 : TF_EntryGrid2 {
    UI_CLASS(Lista2, TF_EntryGrid2)
public:
    Lista2() : TF_EntryGrid2(nullptr) {
        q.SQL() << "SELECT CODIGO, NOME FROM VORNA.BASES_LISTA WHERE CODIGO <= :pMax ORDER BY CODIGO";
        // The limit of 10 lies above all three codes and hides nothing. It is there so that a test
        // can check that the parameter keeps its value when the SQL is changed.
        q.ParamByName("pMax").SetAsInteger(10);
        // With cached updates an edit stays in memory until it is applied, and UpdatesPending
        // tells whether one is waiting. The refresh test depends on this.
        q.CachedUpdates = true;
        // OLD_CODIGO is the key as it was before an edit, so the row is still found if the code
        // itself was changed.
        upd.ModifySQL << "UPDATE VORNA.BASES_LISTA SET NOME = :NOME WHERE CODIGO = :OLD_CODIGO";
        q.UpdateObject = &upd;
        MainTable = &q;
    }
    data::TQuery q;
    data::TUpdateSQL upd;
};

struct Lista5 : TF_EntryGrid5 {
    UI_CLASS(Lista5, TF_EntryGrid5)
public:
    Lista5() : TF_EntryGrid5(nullptr) {
        // The two marker comments must stay on lines of their own. The base puts its ORDER BY
        // after the second one, and a test inserts a WHERE between them by line index.
        MainTable->SQL() << "SELECT CODIGO, NOME FROM VORNA.BASES_LISTA"
                         << "/* Clausula WHERE */"
                         << "/* Clausula ORDER BY */";
    }
};

TEST_F(BrowseBases, Lista2DireitosNosBotoes) {
    ScriptedDialogs dlg;
    // Cleared first, so that finding it true afterwards proves this creation set it.
    EntryGridCriado = false;
    auto *f = CreateForm<Lista2>();
    EXPECT_TRUE(EntryGridCriado);
    f->Show();
    EXPECT_EQ(f->B_Altera->Caption(), "&Altera");
    EXPECT_TRUE(f->B_Novo->Enabled());
    EXPECT_TRUE(f->B_Exclui->Enabled());
    EXPECT_TRUE(f->q.Active());
    // The text comes back with the parameter name still in place, not its value, and with a line
    // break at the end.
    EXPECT_EQ(f->GetSQLPrincipal(),
              "SELECT CODIGO, NOME FROM VORNA.BASES_LISTA WHERE CODIGO <= :pMax ORDER BY CODIGO\n");
    f->Free();

    // the rights are read for the screen that asks
    SemDireito("Lista2", 1, 1, 1);
    f = CreateForm<Lista2>();
    f->Show();
    // Without the right to update, the button stays enabled but changes its caption, since the row
    // may still be looked at. New and delete have no such reading use and are switched off, along
    // with their menu items.
    EXPECT_EQ(f->B_Altera->Caption(), "&Visualiza");
    EXPECT_TRUE(f->B_Altera->Enabled());
    EXPECT_FALSE(f->B_Novo->Enabled());
    EXPECT_FALSE(f->B_Exclui->Enabled());
    EXPECT_FALSE(f->Novo1->Enabled());
    EXPECT_FALSE(f->Exclui1->Enabled());
    EXPECT_TRUE(f->Altera1->Enabled());
    // a print click without grid or view does nothing
    f->B_Print->SetEnabled(true);
    f->B_Print->Click();
    EXPECT_TRUE(dlg.Messages().empty());
    f->Free();
}

TEST_F(BrowseBases, Lista5BotoesSeguemDireitosELinhas) {
    ScriptedDialogs dlg;
    SemDireito("Lista5", 0, 0, 1);
    auto *f = CreateForm<Lista5>();
    f->Show();
    EXPECT_EQ(f->MainTable->RecordCount(), 3);
    EXPECT_TRUE(f->B_Altera->Enabled());
    EXPECT_TRUE(f->B_Print->Enabled());
    EXPECT_FALSE(f->B_Exclui->Enabled());
    EXPECT_FALSE(f->Exclui1->Enabled());
    EXPECT_TRUE(f->B_Novo->Enabled());
    // an empty list disables change and print; the delete button stays off
    f->MainTable->Close();
    // Index 2 is the place of the ORDER BY marker, so the condition lands just before it. The
    // codes end at 3, so CODIGO > 100 leaves no rows.
    f->MainTable->SQL().insert(2, "WHERE CODIGO > 100");
    f->MainTable->Open();
    // The test has not called Ativa_Desativa_Botoes yet, so reopening the table must update the
    // buttons by itself.
    EXPECT_FALSE(f->B_Altera->Enabled());
    EXPECT_FALSE(f->Imprime1->Enabled());
    EXPECT_FALSE(f->B_Exclui->Enabled());
    // a hidden button keeps its state
    f->B_Print->SetVisible(false);
    f->B_Print->SetEnabled(true);
    // The list is still empty, so a visible print button would be switched off by this call. It
    // stays enabled only because hidden buttons are skipped.
    f->Ativa_Desativa_Botoes();
    EXPECT_TRUE(f->B_Print->Enabled());
    f->Free();

    testdb::Exec("DELETE FROM vorna.permissao_form");
    f = CreateForm<Lista5>();
    f->Show();
    // Same screen and same rows as at the start, but without the denial, which shows that it alone
    // kept the button off.
    EXPECT_TRUE(f->B_Exclui->Enabled());
    f->Free();
}

// Rights that cannot be read: the error goes up and the list stays closed.
TEST_F(BrowseBases, DireitosIlegiveisNaoAbremALista) {
    ScriptedDialogs dlg;
    // The destructor gives the table its name back even if the block is left early. Otherwise
    // every later test that reads or clears the rights would fail.
    struct SemTabela {
        SemTabela() { testdb::Exec("ALTER TABLE vorna.permissao_form RENAME TO permissao_form_fora"); }
        ~SemTabela() { testdb::Exec("ALTER TABLE vorna.permissao_form_fora RENAME TO permissao_form"); }
    };
    // Both forms are created while the table can still be read, so the errors below come from Show
    // and not from creation.
    auto *f2 = CreateForm<Lista2>();
    auto *f5 = CreateForm<Lista5>();
    {
        SemTabela sem;
        EXPECT_THROW(f2->Show(), data::Exception);
        EXPECT_THROW(f5->Show(), data::Exception);
    }
    EXPECT_FALSE(f2->q.Active());
    EXPECT_FALSE(f5->MainTable->Active());
    f5->Free();
    f2->Free();
}

// Enter in the browse and edit bases: what the focused control does.
TEST(EnterNasBases, SegueATabelaDeCadaBase) {
    ScriptedDialogs dlg;
    // What Enter does in a grid: go to the next column, hand the focus to another control, or
    // neither.
    enum Grade { ColunaSeguinte, ControleSeguinte, Nada };
    struct Caso {
        const char *nome;
        std::function<TForm *()> cria;
        bool editSegue; // an edit hands the focus on
        bool memoFicaComEnter;
        Grade grade;
    } casos[] = {
        {"TF_EntryGrid2", [] { return new TF_EntryGrid2(nullptr); }, true, false, ControleSeguinte},
        {"TF_EntryGrid5 com prévia",
         [] {
             auto *f = new TF_EntryGrid5(nullptr);
             // TF_EntryGrid5 is in the table twice because its Enter handling depends on
             // KeyPreview. Switched on here, Enter leaves edits and memos; in the plain row below
             // they keep it.
             f->KeyPreview = true;
             return f;
         },
         true, false, ColunaSeguinte},
        {"TF_EntryGrid5", [] { return new TF_EntryGrid5(nullptr); }, false, true, Nada},
        {"TF_DetailGrid2", [] { return new TF_DetailGrid2(nullptr); }, true, true, ColunaSeguinte},
        {"TF_DetailGrid5", [] { return new TF_DetailGrid5(nullptr); }, true, true, ColunaSeguinte},
        {"TF_Detail_Grid", [] { return new TF_Detail_Grid(nullptr); }, true, true, ColunaSeguinte},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        TForm *f = c.cria();
        auto *e1 = Make<TEdit>(f, "E_1", f);
        auto *memo = Make<TMemo>(f, "Memo1", f);
        auto *e2 = Make<TEdit>(f, "E_2", f);
        auto *grade = Make<TDBGrid>(f, "DBGrid1", f);
        for (const char *n : {"CODIGO", "NOME", "VALOR"})
            grade->Columns()->Add()->SetFieldName(n);

        e1->SetFocus();
        user::Key(e1, Qt::Key_Return);
        EXPECT_EQ(f->ActiveControl(), c.editSegue ? (TWinControl *)memo : e1);

        memo->SetFocus();
        memo->SetText("linha");
        memo->SetSelStart(5);
        user::Key(memo, Qt::Key_Return);
        if (c.memoFicaComEnter) {
            EXPECT_EQ(f->ActiveControl(), memo);
            EXPECT_EQ(memo->Lines()->Count(), 2);
        } else {
            EXPECT_EQ(f->ActiveControl(), e2);
            EXPECT_EQ(memo->Text(), "linha");
        }

        grade->SetFocus();
        // Starting on the last of the three columns tells the cases apart: a column move wraps to
        // 0, while handing the focus on leaves the index at 2.
        grade->SetSelectedIndex(2);
        user::Key(grade, Qt::Key_Return);
        if (c.grade == ColunaSeguinte) {
            EXPECT_EQ(grade->SelectedIndex(), 0); // wraps from the last column
            EXPECT_EQ(f->ActiveControl(), grade);
        } else if (c.grade == ControleSeguinte) {
            EXPECT_EQ(grade->SelectedIndex(), 2);
            EXPECT_NE(f->ActiveControl(), grade);
        } else {
            EXPECT_EQ(f->ActiveControl(), grade);
        }
        f->Free();
    }
}

TEST_F(BrowseBases, AtualizaValueFieldsReleSemGravar) {
    ScriptedDialogs dlg;
    auto *f = CreateForm<Lista2>();
    f->Show();
    f->q.Locate("CODIGO", 2);
    // Changes the row behind the list's back; the open query still holds BETO until the refresh.
    testdb::Exec("UPDATE vorna.bases_lista SET nome = 'BETINHO' WHERE codigo = 2");
    f->AtualizaValueFields("CODIGO");
    EXPECT_EQ(f->q.FieldByName("NOME").AsString(), "BETINHO");
    // The new name was put into the loaded row, but it must not count as an edit by the user, or a
    // later apply would write it back.
    EXPECT_FALSE(f->q.UpdatesPending());
    EXPECT_EQ(f->q.State(), data::TDataSetState::dsBrowse);
    // its update statement is back and was not used
    EXPECT_EQ(f->upd.ModifySQL.join(" "),
              "UPDATE VORNA.BASES_LISTA SET NOME = :NOME WHERE CODIGO = :OLD_CODIGO");
    // a row gone from the database stays as it was
    testdb::Exec("DELETE FROM vorna.bases_lista WHERE codigo = 2");
    f->AtualizaValueFields("CODIGO");
    EXPECT_EQ(f->q.FieldByName("NOME").AsString(), "BETINHO");
    // The argument has to be a plain column name. A piece of SQL is refused with an exception and
    // does not become part of the query.
    EXPECT_THROW(f->AtualizaValueFields("CODIGO = 1 OR 1"), data::Exception);
    f->Free();
}

TEST_F(BrowseBases, AplicaFiltroCondicaoExtra) {
    ScriptedDialogs dlg;
    auto *f = CreateForm<Lista2>();
    f->Show();
    // Codes 2 and 3 pass, so two of the three rows remain.
    f->AplicaFiltro("codigo >= 2");
    EXPECT_EQ(f->q.RecordCount(), 2);
    EXPECT_EQ(f->ULTIMA_CONDICAO_EXTRA, "codigo >= 2");
    // The condition changes the SQL, and pMax must still hold 10 after that.
    EXPECT_EQ(f->q.ParamByName("pMax").Value.toInt(), 10);
    // a condition the database refuses shows the filter's message and changes nothing
    f->AplicaFiltro("coluna_que_nao_existe = 1");
    ASSERT_EQ(dlg.Messages().size(), 1u);
    EXPECT_TRUE(dlg.Messages()[0].text.startsWith("Erro no filtro!"));
    // Two rows and the old condition text show that the earlier filter is back in force, not that
    // the list went unfiltered.
    EXPECT_EQ(f->q.RecordCount(), 2);
    EXPECT_EQ(f->ULTIMA_CONDICAO_EXTRA, "codigo >= 2");
    f->Free();
}

TEST_F(BrowseBases, Lista5TitulosPelasMarcas) {
    ScriptedDialogs dlg;
    auto *f = CreateForm<Lista5>();
    auto *g = Make<TDBGrid>(f, "DBGrid1", f);
    g->SetDataSource(f->DS_MainTable.get());
    f->Show();
    // Finds a grid column by field name without regard to case, or returns null when there is
    // none. No columns were added by hand, so it is of use only after Show has opened the table.
    auto coluna = [&](const QString &n) -> TColumn * {
        for (int i = 0; i < g->Columns()->Count(); ++i)
            if (g->Columns()->Items(i)->FieldName().compare(n, Qt::CaseInsensitive) == 0)
                return g->Columns()->Items(i);
        return nullptr;
    };
    ASSERT_NE(coluna("nome"), nullptr);
    f->CliqueTitulo(coluna("nome"));
    EXPECT_EQ(f->MainTable->SQL(),
              (QStringList{"SELECT CODIGO, NOME FROM VORNA.BASES_LISTA", "/* Clausula WHERE */",
                           "/* Clausula ORDER BY */", "ORDER BY \"nome\""}));
    // always ascending
    f->CliqueTitulo(coluna("nome"));
    f->MainTable->First();
    EXPECT_EQ(f->MainTable->FieldByName("NOME").AsString(), "ANA");

    // the table view sorts by the clicked column and its indicator
    auto *view = Make<TcxGridDBTableView>(f, "cxGridTV");
    view->SetDataSource(f->DS_MainTable.get());
    TcxGridDBColumn *c = view->CreateColumn();
    c->DataBinding()->SetFieldName("codigo");
    // A SortOrder of 2 asks for descending, so code 3 comes first, and 1 asks for ascending.
    c->SortOrder = 2;
    f->CliqueTituloCxGrid(view, c);
    EXPECT_EQ(f->MainTable->SQL().last(), "ORDER BY \"codigo\" DESC");
    f->MainTable->First();
    EXPECT_EQ(f->MainTable->FieldByName("CODIGO").AsInteger(), 3);
    c->SortOrder = 1;
    f->CliqueTituloCxGrid(view, c);
    EXPECT_EQ(f->MainTable->SQL().last(), "ORDER BY \"codigo\" ASC");
    // Both markers are still there after four sorts, so the next one can find its place again.
    EXPECT_EQ(f->MainTable->SQL().filter("Clausula").size(), 2);
    f->Free();
}

TEST_F(BrowseBases, ImprimeListagemDaGrade) {
    ScriptedDialogs dlg;
    auto *f2 = CreateForm<Lista2>();
    f2->SetCaption("Bancos");
    data::TDataSource ds;
    ds.SetDataSet(&f2->q);
    auto *g = Make<TDBGrid>(f2, "DBGrid1", f2);
    g->SetDataSource(&ds);
    f2->Grid = g;
    f2->Show();
    QString titulo;
    // The report form exists only while it is shown, so its title has to be copied out here. After
    // the click the global pointer is null again.
    dlg.OnModal = [&](TCustomForm *) {
        ASSERT_TRUE(F_Listagem);
        titulo = F_Listagem->QRLabel1->Caption;
    };
    f2->B_Print->SetEnabled(true);
    f2->B_Print->Click();
    EXPECT_EQ(titulo, "Listagem Bancos");
    EXPECT_EQ(F_Listagem, nullptr);

    auto *f5 = CreateForm<Lista5>();
    f5->SetCaption("Bancos");
    auto *g5 = Make<TDBGrid>(f5, "DBGrid1", f5);
    g5->SetDataSource(f5->DS_MainTable.get());
    f5->Grid = g5;
    f5->Show();
    dlg.OnModal = [&](TCustomForm *) {
        ASSERT_TRUE(F_Listagem5);
        titulo = F_Listagem5->QRLabel1->Caption;
    };
    // No enabling by hand is needed here: Lista5 has rows, and its buttons follow them.
    f5->B_Print->Click();
    EXPECT_EQ(titulo, "Listagem Bancos");
    EXPECT_EQ(F_Listagem5, nullptr);

    // a table view lists every column, a banded view only its visible ones
    auto *view = Make<TcxGridDBTableView>(f5, "cxGridTV");
    view->SetDataSource(f5->DS_MainTable.get());
    for (const char *campo : {"CODIGO", "NOME"}) {
        TcxGridDBColumn *c = view->CreateColumn();
        c->DataBinding()->SetFieldName(campo);
        c->SetCaption(campo);
        // Only CODIGO stays visible, so the two kinds of view must give different column counts.
        c->SetVisible(QString(campo) == "CODIGO");
    }
    size_t colunas = 0;
    dlg.OnModal = [&](TCustomForm *) {
        ASSERT_TRUE(F_Listagem5);
        colunas = F_Listagem5->DetailBand1->Items().size();
    };
    // With the grid out of the way the view is the only source left for the report.
    f5->Grid = nullptr;
    f5->cxGridTV = view;
    f5->B_Print->Click();
    EXPECT_EQ(colunas, 2u);
    f5->cxGridTV = nullptr;
    // The very same view object is used, so the count drops from 2 to 1 because of the field it is
    // assigned to and not because of the view's contents.
    f5->cxGridBandTV = view;
    // Reset so that a click which opens no report cannot pass on the earlier count.
    colunas = 0;
    f5->B_Print->Click();
    EXPECT_EQ(colunas, 1u);
    f2->Grid = nullptr;
    // The hook still looks at F_Listagem5, so for a banded view Lista2 prints through that report
    // and not through F_Listagem, which served its grid.
    f2->cxGridBandTV = view;
    colunas = 0;
    f2->B_Print->Click();
    EXPECT_EQ(colunas, 1u);

    // neither grid nor view: no report at all
    f5->cxGridBandTV = nullptr;
    bool mostrou = false;
    // Any modal window at all would set the flag, whichever form it came from.
    dlg.OnModal = [&](TCustomForm *) { mostrou = true; };
    f5->B_Print->Click();
    EXPECT_FALSE(mostrou);
    EXPECT_EQ(F_Listagem5, nullptr);
    f5->Free();
    // The query is a member of f2 and goes away with it, so the data source, which lives until the
    // end of the test, is detached first.
    ds.SetDataSet(nullptr);
    f2->Free();
}

} // namespace
