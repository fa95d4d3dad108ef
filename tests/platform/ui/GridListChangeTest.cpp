// A grid's list read outside a transaction: when the rows it shows were
// changed by another session by the time the view asks for the next block,
// the user is told and the grid shows the list read anew from its first row.
#include "UiFixture.h"

#include "platform/data/Data.h"
#include "support/TestDb.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QTableView>

using namespace ui;

TEST_F(UiTest, AGridWhoseRowsChangedBeforeTheNextBlockSaysSoAndShowsTheListAnew) {
    testdb::Exec("DROP SCHEMA IF EXISTS t_grade CASCADE");
    testdb::Exec("CREATE SCHEMA t_grade");
    testdb::Exec("CREATE TABLE t_grade.titulo (id integer PRIMARY KEY, nome varchar(40))");
    testdb::Exec("INSERT INTO t_grade.titulo SELECT g, 'Título ' || g FROM generate_series(1, 500) g");
    data::TDatabase db;
    db.DatabaseName = "Data_Base";
    db.ConnectionString = testdb::ConnectionString("vorna");
    data::TQuery t;
    t.Name = "Q_Titulos";
    t.SQL() << "SELECT id, nome FROM t_grade.titulo ORDER BY id";
    data::TDataSource src;
    src.SetDataSet(&t);
    auto *g = Add<TDBGrid>("DBGrid1");
    g->SetDataSource(&src);
    t.FetchBlock = 50;
    t.Open();
    QTableView *v = g->View();
    form->Show();
    v->resize(400, 300);
    QCoreApplication::processEvents();
    QAbstractItemModel *m = v->model();
    ASSERT_EQ(m->rowCount(), 50);

    testdb::Exec("UPDATE t_grade.titulo SET nome = 'mudou' WHERE id = 3");
    for (int step = 0; step < 3; ++step) {
        v->scrollToBottom();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(dlg.Texts(), QStringList{"Q_Titulos: Os dados da consulta foram alterados desde que ela foi aberta. A "
                                       "consulta foi aberta novamente com os dados atuais."});
    // the grid holds what the list holds now, one reading: the change in its place
    EXPECT_EQ(m->rowCount(), t.LoadedCount());
    EXPECT_EQ(m->data(m->index(2, 1)).toString(), "mudou");
    EXPECT_EQ(m->data(m->index(m->rowCount() - 1, 0)).toString(), QString::number(m->rowCount()));
    v->selectAll();
    EXPECT_EQ(m->rowCount(), 500);
    EXPECT_EQ(dlg.Texts().size(), 1);
}
