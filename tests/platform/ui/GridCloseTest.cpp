// A grid whose list closes while its screen is hidden (a lookup dialog's
// list closes as the dialog hides): what it shows once the screen shows
// again or the list opens again, what it says is marked, and the titles'
// row that does not collapse while the list is closed.
#include "UiFixture.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QHeaderView>
#include <QTableView>

using namespace ui;

namespace {

class GridCloseTest : public QueryUiTest {
protected:
    TDBGrid *Grade(const char *sql) {
        g = Add<TDBGrid>("DBGrid1");
        g->SetDataSource(&ds);
        Abre(sql);
        return g;
    }
    void Mostra() {
        form->Show();
        QCoreApplication::processEvents();
    }
    int Linhas() const { return g->View()->verticalHeader()->count(); }
    TDBGrid *g = nullptr;
};

} // namespace

TEST_F(GridCloseTest, AListClosedWhileTheScreenIsHiddenShowsNoRowsWhenTheScreenShows) {
    Grade("SELECT g AS id FROM generate_series(1, 30) g");
    ASSERT_EQ(Linhas(), 30);
    q.Close();
    Mostra();
    EXPECT_EQ(Linhas(), 0);
    EXPECT_EQ(g->View()->model()->rowCount(), 0);
}

TEST_F(GridCloseTest, AListClosedAndOpenedOnOtherRowsWhileHiddenShowsTheNewRows) {
    Grade("SELECT g AS id FROM generate_series(1, 30) g");
    q.Close();
    q.SQL().clear();
    q.SQL() << "SELECT g * 10 AS id FROM generate_series(1, 5) g";
    q.Open();
    EXPECT_EQ(Linhas(), 5);
    Mostra();
    EXPECT_EQ(Linhas(), 5);
    QAbstractItemModel *m = g->View()->model();
    EXPECT_EQ(m->data(m->index(4, 0)).toString(), "50");
}

TEST_F(GridCloseTest, AListClosedWhileHiddenHasNoMarkedRows) {
    Grade("SELECT g AS id FROM generate_series(1, 30) g");
    g->SetOptions(g->Options() | dgMultiSelect);
    g->View()->selectAll();
    ASSERT_GT(g->SelectedRows()->Count(), 0);
    q.Close();
    EXPECT_EQ(g->SelectedRows()->Count(), 0);
}

TEST_F(GridCloseTest, TheTitlesRowAndTheRowNumbersKeepTheirSizeWhileTheListIsClosed) {
    Grade("SELECT g AS id, 'nome ' || g AS nome FROM generate_series(1, 30) g");
    Mostra();
    const int alto = g->View()->horizontalHeader()->height();
    const int largo = g->View()->verticalHeader()->width();
    ASSERT_GT(alto, 0);
    ASSERT_GT(largo, 0);
    q.Close();
    QCoreApplication::processEvents();
    EXPECT_EQ(Linhas(), 0);
    EXPECT_EQ(g->View()->horizontalHeader()->height(), alto);
    EXPECT_EQ(g->View()->verticalHeader()->width(), largo);
}
