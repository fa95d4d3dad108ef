// A grid whose list closes while its screen is hidden (a lookup dialog's
// list closes as the dialog hides): what it shows once the screen shows
// again or the list opens again, what it says is marked, and the titles'
// row that does not collapse while the list is closed. A shown grid whose
// list closes and opens again at once (a refresh, new parameters) keeps its
// titles as they are; one left closed empties before it is next seen.
#include "UiFixture.h"

#include "platform/ui/GridHeader.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTableView>
#include <QWheelEvent>

#include <functional>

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
    // A list read a block at a time, whose rows the user may mark.
    void GradeLonga() {
        Grade("SELECT g AS id, 'nome ' || g AS nome FROM generate_series(1, 300) g");
        g->SetOptions(g->Options() | dgMultiSelect);
    }
    // Open (again, when closed) on the screen shown.
    void Aberta() {
        if (!q.Active()) q.Open();
        Mostra();
    }
    int Linhas() const { return g->View()->verticalHeader()->count(); }
    int Colunas() const { return g->View()->horizontalHeader()->count(); }
    QStringList Titulos() const {
        QStringList t;
        QAbstractItemModel *m = g->View()->model();
        for (int c = 0; c < m->columnCount(); ++c) t << m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        return t;
    }
    // What the view holds (sections, current cell, marks) lies inside what
    // the model says it has, and nothing is fetched for it.
    void Coerente() const {
        QTableView *v = g->View();
        QAbstractItemModel *m = v->model();
        EXPECT_EQ(v->verticalHeader()->count(), m->rowCount());
        EXPECT_EQ(v->horizontalHeader()->count(), m->columnCount());
        const QModelIndex atual = v->currentIndex();
        if (atual.isValid()) {
            EXPECT_LT(atual.row(), m->rowCount());
            EXPECT_LT(atual.column(), m->columnCount());
        }
        for (const QModelIndex &i : v->selectionModel()->selectedIndexes()) {
            EXPECT_LT(i.row(), m->rowCount());
            EXPECT_LT(i.column(), m->columnCount());
        }
    }
    void Mouse(QEvent::Type tipo, int linha, int coluna) {
        QTableView *v = g->View();
        const QPointF em(v->columnViewportPosition(coluna) + 4, v->rowViewportPosition(linha) + 4);
        QMouseEvent e(tipo, em, v->viewport()->mapToGlobal(em), Qt::LeftButton,
                      tipo == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(v->viewport(), &e);
    }
    void Reabre(const char *sql) {
        q.Close();
        q.SQL().clear();
        q.SQL() << sql;
        q.Open();
    }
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

// Closed on a shown screen and left closed: blank at once (no cell text, no
// title, nothing marked, nothing to fetch), and no rows nor titles once the
// event loop turns or as soon as any part of the grid paints.
TEST_F(GridCloseTest, AShownListClosedAndLeftClosedEmptiesBeforeItIsSeenAgain) {
    const struct {
        const char *caso;
        std::function<void(QTableView *)> antes;   // what comes first after the close
    } casos[] = {
        {"the event loop turns", [](QTableView *) { QCoreApplication::processEvents(); }},
        {"the cells paint", [](QTableView *v) { v->viewport()->grab(); }},
        {"the titles paint", [](QTableView *v) { v->horizontalHeader()->viewport()->grab(); }},
        {"the whole grid paints", [](QTableView *v) { v->grab(); }},
    };
    GradeLonga();
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        Aberta();
        ASSERT_GT(Linhas(), 0);
        ASSERT_EQ(Colunas(), 2);
        g->View()->selectAll();
        ASSERT_GT(g->SelectedRows()->Count(), 0);
        q.Close();
        QAbstractItemModel *m = g->View()->model();
        Coerente();
        EXPECT_EQ(m->data(m->index(0, 1)).toString(), "");
        EXPECT_EQ(m->headerData(1, Qt::Horizontal).toString(), "");
        EXPECT_FALSE(m->canFetchMore({}));
        EXPECT_EQ(g->SelectedRows()->Count(), 0);
        EXPECT_TRUE(GridShownRows(g).isEmpty());
        c.antes(g->View());
        EXPECT_EQ(Linhas(), 0);
        EXPECT_EQ(Colunas(), 0);
        EXPECT_EQ(m->rowCount(), 0);
    }
}

// Closed and opened again at once on a shown screen: the new rows show at
// once from the first; on the same columns the titles stay up (no section
// comes down and goes back), on other columns the new ones show.
TEST_F(GridCloseTest, AShownListReopenedAtOnceShowsItsNewRowsAndKeepsTheSameTitlesUp) {
    Grade("SELECT g AS id, 'nome ' || g AS nome FROM generate_series(1, 300) g");
    Mostra();
    ASSERT_EQ(Colunas(), 2);
    QList<int> contagens;
    QObject escuta;   // (the count is heard while the test runs)
    QObject::connect(g->View()->horizontalHeader(), &QHeaderView::sectionCountChanged, &escuta,
                     [&](int, int agora) { contagens << agora; });
    QScrollBar *barra = g->View()->verticalScrollBar();
    ASSERT_TRUE(barra->isVisibleTo(g->View()));
    barra->setValue(barra->maximum());
    ASSERT_GT(barra->value(), 0);

    Reabre("SELECT g * 10 AS id, 'outro ' || g AS nome FROM generate_series(1, 200) g");
    QAbstractItemModel *m = g->View()->model();
    EXPECT_EQ(barra->value(), 0);   // back on the first row, as the list opened
    EXPECT_GT(Linhas(), 0);
    EXPECT_EQ(m->data(m->index(4, 0)).toString(), "50");
    EXPECT_EQ(m->data(m->index(4, 1)).toString(), "outro 5");
    EXPECT_TRUE(contagens.isEmpty()) << contagens.size();
    QCoreApplication::processEvents();
    EXPECT_GT(Linhas(), 0);
    EXPECT_EQ(Colunas(), 2);
    EXPECT_TRUE(contagens.isEmpty());
    EXPECT_TRUE(barra->isVisibleTo(g->View()));

    Reabre("SELECT g AS codigo, 'x' AS sigla, g * 2 AS dobro FROM generate_series(1, 7) g");
    EXPECT_EQ(Linhas(), 7);
    EXPECT_EQ(Colunas(), 3);
    EXPECT_EQ(Titulos(), QStringList({"CODIGO", "SIGLA", "DOBRO"}));
    EXPECT_EQ(m->data(m->index(6, 2)).toString(), "14");
    QCoreApplication::processEvents();
    EXPECT_EQ(Linhas(), 7);
    EXPECT_EQ(Colunas(), 3);
}

// Between the close and the emptying the user clicks, scrolls and types, or
// the screen marks and sizes: the view never holds a cell the model does
// not have, nothing is marked or read, and the grid empties all the same.
TEST_F(GridCloseTest, WhatTheUserDoesBetweenTheCloseAndTheEmptyingStaysInsideTheModel) {
    const struct {
        const char *caso;
        std::function<void()> faz;
    } casos[] = {
        {"a click on a cell", [&] {
             Mouse(QEvent::MouseButtonPress, 3, 1);
             Mouse(QEvent::MouseButtonRelease, 3, 1);
         }},
        {"a double click", [&] { Mouse(QEvent::MouseButtonDblClick, 2, 0); }},
        {"the wheel", [&] {
             QWheelEvent e(QPointF(10, 10), g->View()->viewport()->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -960),
                           Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
             QCoreApplication::sendEvent(g->View()->viewport(), &e);
         }},
        {"the scroll bar to its end", [&] {
             QScrollBar *b = g->View()->verticalScrollBar();
             b->setValue(b->maximum());
         }},
        {"keys", [&] {
             for (int k : {Qt::Key_Down, Qt::Key_PageDown, Qt::Key_End, Qt::Key_Home}) user::Key(g, k);
         }},
        {"everything marked", [&] { g->View()->selectAll(); }},
        {"the current row marked", [&] { g->SelectedRows()->SetCurrentRowSelected(true); }},
        {"the columns sized to their contents", [&] { g->View()->resizeColumnsToContents(); }},
    };
    GradeLonga();
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        Aberta();
        q.SetRecNo(5);
        ASSERT_TRUE(g->View()->currentIndex().isValid());
        const int lidas = q.LoadedCount();
        q.Close();
        c.faz();
        Coerente();
        EXPECT_EQ(g->SelectedRows()->Count(), 0);
        EXPECT_FALSE(g->SelectedRows()->CurrentRowSelected());
        EXPECT_FALSE(q.Active());
        QCoreApplication::processEvents();
        EXPECT_EQ(Linhas(), 0);
        EXPECT_EQ(Colunas(), 0);
        Coerente();
        q.Open();
        EXPECT_EQ(q.LoadedCount(), lidas);   // the first block only: nothing asked more
        EXPECT_EQ(Colunas(), 2);
    }
}

// The grid hidden between the close and the emptying empties as it shows;
// one freed meanwhile leaves nothing behind that fires.
TEST_F(GridCloseTest, AGridHiddenOrFreedBeforeItEmptiesIsLeftSound) {
    Grade("SELECT g AS id, 'nome ' || g AS nome FROM generate_series(1, 30) g");
    Mostra();
    q.Close();
    form->Hide();
    QCoreApplication::processEvents();
    Mostra();
    EXPECT_EQ(Linhas(), 0);
    EXPECT_EQ(Colunas(), 0);

    q.Open();
    ASSERT_EQ(Linhas(), 30);
    q.Close();
    g->Free();
    g = nullptr;
    QCoreApplication::processEvents();
    q.Open();
    EXPECT_TRUE(q.Active());
}
