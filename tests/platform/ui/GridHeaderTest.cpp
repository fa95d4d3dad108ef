// A grid's header rows besides the titles: bands over runs of columns, and
// the filter row of in-memory filtering.
#include "UiFixture.h"

#include "platform/ui/GridHeader.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QTableView>

using namespace ui;

namespace {
using Runs = QList<QPair<QString, int>>;

class GridHeaderTest : public QueryUiTest {
protected:
    TDBGrid *Grade() {
        Abre("SELECT * FROM (VALUES (1, 'Açougue Sul', 'Pelotas', 10.5), (2, 'Frigorífico Norte', 'Belém', 20),"
             " (3, 'Casa de Carnes SUL', 'Rio Grande', 30)) AS t(chave, nome, cidade, valor) ORDER BY chave");
        auto *g = Add<TDBGrid>("Grade");
        for (const char *f : {"chave", "nome", "cidade", "valor"}) g->Columns()->Add()->SetFieldName(f);
        g->SetDataSource(&ds);
        form->Show();
        g->View()->resize(500, 200);
        QCoreApplication::processEvents();
        return g;
    }
};
} // namespace

TEST_F(GridHeaderTest, BandsSpanTheirVisibleNeighbouringColumnsOverTheTitles) {
    TDBGrid *g = Grade();
    QHeaderView *h = g->View()->horizontalHeader();
    const int umaLinha = h->sizeHint().height();
    EXPECT_TRUE(GridBandRuns(g).isEmpty());

    // "valor" is in no band: an empty band over it
    SetGridBands(g, {{QString(), {"CHAVE", "nome"}}, {"Local", {"cidade"}}});
    EXPECT_EQ(GridBandRuns(g), (Runs{{"", 2}, {"Local", 1}, {"", 1}}));
    EXPECT_EQ(h->sizeHint().height(), 2 * umaLinha);

    // a hidden column leaves its band; a column moved away splits it
    g->Columns()->Items(1)->SetVisible(false);
    EXPECT_EQ(GridBandRuns(g), (Runs{{"", 1}, {"Local", 1}, {"", 1}}));
    g->Columns()->Items(1)->SetVisible(true);
    h->moveSection(0, 2);
    EXPECT_EQ(GridBandRuns(g), (Runs{{"", 1}, {"Local", 1}, {"", 1}, {"", 1}}));

    SetGridBands(g, {});
    EXPECT_EQ(h->sizeHint().height(), umaLinha);
}

TEST_F(GridHeaderTest, TheFilterRowShowsOnlyRowsHoldingEveryColumnsText) {
    TDBGrid *g = Grade();
    QHeaderView *h = g->View()->horizontalHeader();
    const int umaLinha = h->sizeHint().height();
    SetGridColumnFilter(g, "nome", "sul");   // filtering off: ignored
    EXPECT_EQ(GridShownRows(g), (QList<int>{0, 1, 2}));

    SetGridFiltering(g, true);
    EXPECT_EQ(h->sizeHint().height(), 2 * umaLinha);
    const struct {
        const char *campo, *texto;
        QList<int> linhas;
    } casos[] = {
        {"nome", "sul", {0, 2}},          // case ignored
        {"cidade", "pel", {0}},           // both filters hold
        {"cidade", "", {0, 2}},           // an empty text drops the column's filter
        {"valor", "20", {}},              // "Norte" is not "sul"
        {"valor", "", {0, 2}},
        {"nome", "Frigorífico", {1}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.campo) + " " + c.texto);
        SetGridColumnFilter(g, c.campo, c.texto);
        EXPECT_EQ(GridShownRows(g), c.linhas);
    }

    // a click on the column's filter cell asks its text
    dlg.AnswerInput("belém");
    ClickGridFilterCell(g, 2);
    ASSERT_EQ(dlg.Messages().size(), 1u);
    EXPECT_EQ(dlg.Last().caption, "Filtro");
    EXPECT_EQ(dlg.Last().text, "CIDADE");
    EXPECT_EQ(GridColumnFilter(g, "CIDADE"), "belém");
    EXPECT_EQ(GridShownRows(g), (QList<int>{1}));
    // rows read again keep the filter
    q.Close();
    q.Open();
    EXPECT_EQ(GridShownRows(g), (QList<int>{1}));

    SetGridFiltering(g, false);
    EXPECT_EQ(GridShownRows(g), (QList<int>{0, 1, 2}));
    EXPECT_TRUE(GridColumnFilter(g, "nome").isEmpty());
    EXPECT_EQ(h->sizeHint().height(), umaLinha);
}
