// The columns a grid shows follow every change to its columns at once:
// columns added, removed, shown, hidden, given another field or width, moved
// to another view; the view shown changed or gone; the list's own fields
// when the grid has no columns of its own. Each step checks what the view
// reads (the model's titles and first row) against the columns themselves.
#include "UiFixture.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QHeaderView>
#include <QTableView>

using namespace ui;

namespace {

// What the view reads: each column's title and its text in the first row.
QStringList Shown(QTableView *v) {
    QAbstractItemModel *m = v->model();
    QStringList r;
    for (int c = 0; c < m->columnCount(); ++c)
        r << m->headerData(c, Qt::Horizontal).toString() + "=" + m->data(m->index(0, c)).toString();
    return r;
}

class GridColumnsTest : public QueryUiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Abre("SELECT * FROM (VALUES (7, 'Ana', 'Pelotas', 'RS')) AS t(codigo, nome, cidade, uf)");
        // (a hidden grid whose list closes empties only when it shows)
        form->Show();
    }
    // The header follows the model: as many sections as columns, none hidden.
    static void HeaderFollows(QTableView *v) {
        QHeaderView *h = v->horizontalHeader();
        ASSERT_EQ(h->count(), v->model()->columnCount());
        for (int s = 0; s < h->count(); ++s) EXPECT_FALSE(h->isSectionHidden(s)) << s;
    }
};

TColumn *Coluna(TDBGrid *g, const char *field, const char *caption) {
    TColumn *c = g->Columns()->Add();
    c->SetFieldName(field);
    c->SetCaption(caption);
    return c;
}

TcxGridDBColumn *Coluna(TcxGridDBTableView *v, const char *field, const char *caption) {
    TcxGridDBColumn *c = v->CreateColumn();
    c->DataBinding()->SetFieldName(field);
    c->SetCaption(caption);
    return c;
}

} // namespace

TEST_F(GridColumnsTest, TheDataGridShowsItsColumnsAsTheyAreAfterEachChange) {
    auto *g = Add<TDBGrid>("DBGrid1");
    g->SetDataSource(&ds);
    QTableView *v = g->View();
    // no columns of its own: the list's fields
    EXPECT_EQ(Shown(v), (QStringList{"CODIGO=7", "NOME=Ana", "CIDADE=Pelotas", "UF=RS"}));

    TColumn *cidade = Coluna(g, "cidade", "Cidade");
    EXPECT_EQ(Shown(v), (QStringList{"Cidade=Pelotas"}));
    TColumn *codigo = Coluna(g, "codigo", "Código");
    TColumn *nome = Coluna(g, "nome", "Nome");
    EXPECT_EQ(Shown(v), (QStringList{"Cidade=Pelotas", "Código=7", "Nome=Ana"}));
    EXPECT_EQ(nome->Index(), 2);
    HeaderFollows(v);

    const struct {
        const char *passo;
        std::function<void()> faz;
        QStringList mostra;
    } passos[] = {
        {"hidden", [&] { codigo->SetVisible(false); }, {"Cidade=Pelotas", "Nome=Ana"}},
        {"the first hidden too", [&] { cidade->SetVisible(false); }, {"Nome=Ana"}},
        {"shown again", [&] { codigo->SetVisible(true); }, {"Código=7", "Nome=Ana"}},
        {"another field", [&] { nome->SetFieldName("uf"); }, {"Código=7", "Nome=RS"}},
        {"another caption", [&] { nome->SetCaption("UF"); }, {"Código=7", "UF=RS"}},
        {"all shown", [&] { cidade->SetVisible(true); }, {"Cidade=Pelotas", "Código=7", "UF=RS"}},
        {"the list read again", [&] { q.Close(); q.Open(); }, {"Cidade=Pelotas", "Código=7", "UF=RS"}},
        {"cleared", [&] { g->Columns()->Clear(); }, {}},
    };
    for (const auto &p : passos) {
        SCOPED_TRACE(p.passo);
        p.faz();
        EXPECT_EQ(Shown(v), p.mostra);
        HeaderFollows(v);
    }

    // cleared, the grid takes the list's fields at its next open, and the
    // next list's fields after that
    q.Close();
    q.SQL().clear();
    q.SQL() << "SELECT 'x' AS letra, 2 AS dois";
    q.Open();
    EXPECT_EQ(Shown(v), (QStringList{"LETRA=x", "DOIS=2"}));
    q.Close();
    HeaderFollows(v);   // (the closed list's columns go as the event loop turns)
    QCoreApplication::processEvents();
    EXPECT_EQ(v->model()->columnCount(), 0);
    HeaderFollows(v);
}

TEST_F(GridColumnsTest, AWidthAndTheCellCursorGoToTheColumnsPlaceAmongTheVisibleOnes) {
    auto *g = Add<TDBGrid>("DBGrid1");
    TColumn *codigo = Coluna(g, "codigo", "Código");
    Coluna(g, "nome", "Nome");
    TColumn *uf = Coluna(g, "uf", "UF");
    g->SetDataSource(&ds);
    QCoreApplication::processEvents();
    QTableView *v = g->View();

    codigo->SetVisible(false);
    uf->SetWidth(123);
    EXPECT_EQ(v->columnWidth(1), 123);
    g->SetSelectedIndex(2);
    EXPECT_EQ(v->currentIndex().column(), 1);
    EXPECT_EQ(g->SelectedField()->FieldName(), "uf");

    codigo->SetVisible(true);
    codigo->SetWidth(77);
    EXPECT_EQ(v->columnWidth(0), 77);
    g->SetSelectedIndex(2);
    EXPECT_EQ(v->currentIndex().column(), 2);
}

TEST_F(GridColumnsTest, TheGridComponentShowsItsViewsColumnsAsTheyAreAfterEachChange) {
    auto *grid = Add<TcxGrid>("cxGrid1");
    auto *um = Make<TcxGridDBTableView>(form, "cxGridDBTableView1");
    auto *outra = Make<TcxGridDBTableView>(form, "cxGridDBTableView2");
    TcxGridDBColumn *nome = Coluna(um, "NOME", "Nome");
    TcxGridDBColumn *codigo = Coluna(um, "CODIGO", "Código");
    Coluna(outra, "CIDADE", "Cidade");
    um->SetDataSource(&ds);
    outra->SetDataSource(&ds);
    grid->SetActiveView(um);
    QTableView *v = grid->View();
    EXPECT_EQ(Shown(v), (QStringList{"Nome=Ana", "Código=7"}));

    TcxGridDBColumn *uf = nullptr;
    TcxGridDBColumn *solta = new TcxGridDBColumn(form);
    solta->DataBinding()->SetFieldName("UF");
    solta->SetCaption("Estado");
    const struct {
        const char *passo;
        std::function<void()> faz;
        QStringList mostra;
    } passos[] = {
        {"a column made", [&] { uf = Coluna(um, "UF", "UF"); }, {"Nome=Ana", "Código=7", "UF=RS"}},
        {"hidden", [&] { codigo->SetVisible(false); }, {"Nome=Ana", "UF=RS"}},
        {"a column gone", [&] { nome->Free(); }, {"UF=RS"}},
        {"another view", [&] { grid->SetActiveView(outra); }, {"Cidade=Pelotas"}},
        {"a column moved to the view shown", [&] { outra->AddColumn(uf); }, {"Cidade=Pelotas", "UF=RS"}},
        {"a column added", [&] { outra->AddColumn(solta); }, {"Cidade=Pelotas", "UF=RS", "Estado=RS"}},
        {"a column of the view not shown", [&] { codigo->SetVisible(true); }, {"Cidade=Pelotas", "UF=RS", "Estado=RS"}},
        {"the first view again", [&] { grid->SetActiveView(um); }, {"Código=7"}},
        {"the view gone", [&] { um->Free(); }, {}},
    };
    for (const auto &p : passos) {
        SCOPED_TRACE(p.passo);
        p.faz();
        EXPECT_EQ(Shown(v), p.mostra);
        HeaderFollows(v);
    }

    grid->SetActiveView(outra);
    outra->Footer = true;
    uf->FooterKind = skCount;
    uf->SetVisible(false);
    EXPECT_EQ(Shown(v), (QStringList{"Cidade=Pelotas", "Estado=RS"}));
    EXPECT_EQ(grid->FooterTexts(), (QStringList{"", ""}));
    uf->SetVisible(true);
    EXPECT_EQ(grid->FooterTexts(), (QStringList{"", "1", ""}));
}
