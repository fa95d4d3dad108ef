// What a grid's model gives the view: every role of a cell asked at once is
// what each role asked alone gives, failures included; the row header is as
// wide as Qt measures the rows' numbers, as rows come and the font changes.
#include "UiFixture.h"

#include "platform/data/Data.h"
#include "support/TestDb.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QModelRoleData>
#include <QTableView>

using namespace ui;

namespace {

// Fills a grid from a small query, then reads its model directly, with no painting involved. A
// helper walks the cells and compares the batched call with single calls; since two equally wrong
// answers would agree, the tests that use it also check a few cells against literal values. The
// last test compares the grid's row header with a plain Qt header on the same model.
const int kPapeis[] = {Qt::DisplayRole,    Qt::EditRole,       Qt::TextAlignmentRole, Qt::ForegroundRole,
                       Qt::BackgroundRole, Qt::FontRole,       Qt::ToolTipRole,       Qt::DecorationRole,
                       Qt::CheckStateRole, Qt::SizeHintRole};

// Each cell's roles asked at once against each asked alone.
void ComparaPapeis(QAbstractItemModel *m) {
    for (int r = 0; r < m->rowCount(); ++r)
        for (int c = 0; c < m->columnCount(); ++c) {
            SCOPED_TRACE(QString("linha %1, coluna %2").arg(r).arg(c).toStdString());
            // Built anew for each cell, so a role the model leaves unfilled stays an invalid
            // variant instead of keeping the previous cell's answer.
            std::vector<QModelRoleData> papeis;
            for (int p : kPapeis) papeis.emplace_back(p);
            const QModelIndex i = m->index(r, c);
            m->multiData(i, papeis);
            for (const QModelRoleData &p : papeis) {
                SCOPED_TRACE(p.role());
                EXPECT_EQ(p.data(), m->data(i, p.role()));
            }
        }
}

class GridCellRolesTest : public QueryUiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Only Beto has ativo 0, and the third row's null nome puts an empty value through the
        // comparison.
        Abre("SELECT * FROM (VALUES (1, 'Ana', 10.5::numeric(12,2), 1), (2, 'Beto', 20.25, 0),"
             " (3, NULL, 1234.5, 1)) AS t(codigo, nome, valor, ativo)");
    }
};

TEST_F(GridCellRolesTest, TodosOsPapeisDeUmaCelulaDeUmaVezSaoOsDeCadaUm) {
    auto *g = Add<TDBGrid>("DBGrid1");
    g->SetDataSource(&ds);
    g->OnDrawColumnCell = [](TObject *, TGridDrawCell &cell) {
        // Read by field name whichever column is drawn, so the whole Beto row turns red and bold,
        // not just its ativo cell.
        if (cell.Value("ATIVO").toInt() == 0) {
            cell.TextColor = clRed;
            cell.FontStyle = fsBold;
        }
        if (cell.Row == 2) cell.BrushColor = clYellow;
    };
    QAbstractItemModel *m = g->View()->model();
    // With no columns the comparison would loop over nothing and pass.
    ASSERT_EQ(m->columnCount(), 4);
    ComparaPapeis(m);
    // the drawing handler's colours and font reach the view
    std::vector<QModelRoleData> papeis{QModelRoleData(Qt::ForegroundRole), QModelRoleData(Qt::FontRole),
                                       QModelRoleData(Qt::BackgroundRole)};
    m->multiData(m->index(1, 1), papeis);
    EXPECT_EQ(papeis[0].data().value<QColor>(), ColorToQColor(clRed));
    EXPECT_TRUE(papeis[1].data().value<QFont>().bold());
    // The same vector is filled again: row 2 has ativo 1, so bold must go back to false after
    // Beto's true.
    m->multiData(m->index(2, 0), papeis);
    EXPECT_EQ(papeis[2].data().value<QColor>(), ColorToQColor(clYellow));
    EXPECT_FALSE(papeis[1].data().value<QFont>().bold());
}

TEST_F(GridCellRolesTest, UmaCelulaQueFalhaDaOErroEmTodosOsPapeis) {
    q.Close();
    q.SQL().clear();
    q.SQL() << "SELECT codigo FROM (VALUES (7), (8)) AS v(codigo)";
    q.AddField("codigo", data::TFieldType::ftInteger);
    q.AddCalcField("rotulo", data::TFieldType::ftString);
    q.OnCalcFields = [](data::TDataSet *d) {
        // Row 0 holds codigo 7 and gets its label; row 1 holds 8 and throws before rotulo is set.
        if (d->FieldByName("codigo").AsInteger() == 8) throw data::Exception("Rótulo falhou");
        d->FieldByName("rotulo").SetAsString("ok");
    };
    q.Open();
    auto *g = Add<TDBGrid>("DBGrid1");
    g->SetDataSource(&ds);
    QAbstractItemModel *m = g->View()->model();
    ASSERT_EQ(m->columnCount(), 2);
    ComparaPapeis(m);
    std::vector<QModelRoleData> papeis{QModelRoleData(Qt::DisplayRole), QModelRoleData(Qt::ForegroundRole)};
    m->multiData(m->index(1, 1), papeis);
    EXPECT_EQ(papeis[0].data().toString(), "#Erro: Rótulo falhou");
    EXPECT_EQ(papeis[1].data().value<QColor>(), QColor(Qt::red));
    // The row before the failing one still gives its own text, so the error stays with its record.
    m->multiData(m->index(0, 1), papeis);
    EXPECT_EQ(papeis[0].data().toString(), "ok");
}

TEST_F(GridCellRolesTest, ACabecaDasLinhasTemALarguraQueOQtMedeDosNumeros) {
    q.Close();
    q.SQL().clear();
    q.SQL() << "SELECT g AS codigo FROM generate_series(1, 20000) g ORDER BY g";
    auto *g = Add<TDBGrid>("DBGrid1");
    g->SetDataSource(&ds);
    q.Open();   // its first block
    QTableView *v = g->View();
    QHeaderView *linhas = v->verticalHeader();
    // Qt's own header over the same rows, in the same font
    QHeaderView qt(Qt::Vertical);
    qt.setModel(v->model());
    // Takes the grid header's current font on each call, and resets so that the size is worked out
    // from the rows the model has now.
    auto mede = [&] {
        qt.setFont(linhas->font());
        qt.reset();
        return qt.sizeHint();
    };
    // The list must be only partly read here, or reading to the end could not widen the header
    // below.
    ASSERT_LT(v->model()->rowCount(), 20000);
    const QSize primeiroBloco = linhas->sizeHint();
    EXPECT_EQ(primeiroBloco, mede());
    q.Close();
    q.Open();   // the same numbers again
    EXPECT_EQ(linhas->sizeHint(), mede());
    q.Last();   // every row: five digits
    ASSERT_EQ(v->model()->rowCount(), 20000);
    EXPECT_EQ(linhas->sizeHint(), mede());
    EXPECT_GT(linhas->sizeHint().width(), primeiroBloco.width());
    QFont maior = linhas->font();
    // A QFont sized in points reports -1 pixels, so the unit in use is the one doubled.
    if (maior.pixelSize() > 0)
        maior.setPixelSize(maior.pixelSize() * 2);
    else
        maior.setPointSizeF(maior.pointSizeF() * 2);
    linhas->setFont(maior);
    q.Close();
    q.Open();   // measured again, in the new font
    EXPECT_EQ(linhas->sizeHint(), mede());
    // Reopening brings back the first block, so the added height comes from the font and not from
    // more rows.
    EXPECT_GT(linhas->sizeHint().height(), primeiroBloco.height());
}

} // namespace
