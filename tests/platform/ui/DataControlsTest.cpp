// Data-aware controls and grids on a real query.
#include "UiFixture.h"

#include "platform/data/Data.h"
#include "support/TestDb.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTableView>

using namespace ui;

namespace {

// Binds edits, a check box, a lookup and grids to live query results and checks both directions:
// what a field shows in the control, and what a user's edit does to the field. SetUp opens a
// three-row query that most tests reach through q and ds; tests that need other columns,
// calculated fields or block reading build their own query and source. Input goes through the
// user:: helpers and errors are read back from dlg. Text typed into an edit reaches the field when
// the control is left or the dataset is posted, so the order of focus, type, leave and Post
// matters.
class DataControlsTest : public QueryUiTest {
protected:
    // Later numbers rest on these rows: VALOR adds up to 10.5 + 20.25 + 1234.5 = 1265.25, and
    // Beto's is the one row with ATIVO 0.
    void SetUp() override {
        UiTest::SetUp();
        // Edits stay in memory.
        Abre("SELECT * FROM (VALUES (1, 'Ana', 10.5::numeric(12,2), 1), (2, 'Beto', 20.25, 0),"
             " (3, 'Carla', 1234.5, 1)) AS t(codigo, nome, valor, ativo)",
             true);
    }
};

} // namespace

// Typing puts the dataset in dsEdit at once but leaves the field alone; the exit carries the text
// over. So with Beto current the field still reads Beto while the edit has the focus, and Betox
// after it.
TEST_F(DataControlsTest, DBEditShowsTheCurrentRecordAndWritesTheUsersEditOnExit) {
    auto *e = Add<TDBEdit>("DBEdit1");
    auto *other = Add<TEdit>("Edit1");
    e->SetDataSource(&ds);
    // Field names match without regard to case: the query's column is nome.
    e->SetDataField("NOME");
    EXPECT_EQ(e->Text(), "Ana");
    q.Next();
    EXPECT_EQ(e->Text(), "Beto");

    e->SetFocus();
    // Nothing is selected first, so the x is added to Beto instead of replacing it.
    user::Type(e, "x");
    EXPECT_EQ(q.State(), data::TDataSetState::dsEdit);
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "Beto");   // not yet written
    other->SetFocus();
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "Betox");
    q.Post();
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "Betox");
}

// Post has to collect the text itself. The click moves no focus, so no exit has written Zeca when
// OnClick calls q.Post(); without that step the record would keep Ana.
TEST_F(DataControlsTest, PostWritesTheEditStillInTheFocusedControl) {
    auto *e = Add<TDBEdit>("DBEdit1");
    auto *b = Add<TSpeedButton>("B_Grava");
    e->SetDataSource(&ds);
    e->SetDataField("nome");
    b->OnClick = [&](TObject *) { q.Post(); };
    e->SetFocus();
    e->SelectAll();
    user::Type(e, "Zeca");
    user::Click(b);   // a speed button leaves the focus in the edit
    EXPECT_EQ(q.State(), data::TDataSetState::dsBrowse);
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "Zeca");
}

// The validator runs when the exit writes the field. 999 is above 100, so it throws, and the
// message appears once with a full stop added.
TEST_F(DataControlsTest, AFieldCheckThatFailsOnExitKeepsTheFocus) {
    auto *e = Add<TDBEdit>("DBEdit1");
    auto *other = Add<TEdit>("Edit1");
    e->SetDataSource(&ds);
    e->SetDataField("CODIGO");
    q.FieldByName("CODIGO").OnValidate = [](data::TField *f) {
        if (f->AsInteger() > 100) throw data::Exception("Código inválido");
    };
    e->SetFocus();
    e->SelectAll();
    user::Type(e, "999");
    // This is the user's way of moving, where the error ends in a dialog. With SetFocus from code,
    // an exception from the exit can reach the caller instead.
    user::Focus(other);
    EXPECT_EQ(form->ActiveControl(), e);
    EXPECT_EQ(dlg.Texts(), QStringList{"Código inválido."});
}

// One field has two texts: 1234.5 shows as 1.234,50 through the format, and as the plain 1234,5
// while the edit has the focus.
TEST_F(DataControlsTest, NumbersShowTheirDisplayFormatUntilFocused) {
    q.FieldByName("VALOR").DisplayFormat = "##,###,##0.00";
    // Carla's 1234.5 is the one value large enough to need a thousands separator.
    q.Last();
    auto *e = Add<TDBEdit>("DBEdit1");
    auto *t = Add<TDBText>("DBText1");
    e->SetDataSource(&ds);
    e->SetDataField("VALOR");
    t->SetDataSource(&ds);
    t->SetDataField("VALOR");
    EXPECT_EQ(e->Text(), "1.234,50");
    EXPECT_EQ(t->Caption(), "1.234,50");
    // Focused, the edit text; left again, the display text.
    auto *other = Add<TEdit>("Edit1");
    e->SetFocus();
    EXPECT_EQ(e->Text(), "1234,5");
    other->SetFocus();
    EXPECT_EQ(e->Text(), "1.234,50");
}

TEST_F(DataControlsTest, CheckBoxAndLookupWriteTheirValues) {
    auto *cb = Add<TDBCheckBox>("DBCheckBox1");
    cb->SetDataSource(&ds);
    cb->SetDataField("ATIVO");
    EXPECT_TRUE(cb->Checked());
    // The check box writes on the click, with no exit in between: Ana's 1 reads 0 before the Post.
    user::Click(cb);
    EXPECT_EQ(q.FieldByName("ATIVO").AsString(), "0");
    q.Post();

    data::TQuery list;
    list.SQL() << "SELECT * FROM (VALUES (1, 'Empresa Um'), (2, 'Empresa Dois')) AS e(codigo_empresa, razao_social)";
    data::TDataSource listSource;
    listSource.SetDataSet(&list);
    list.Open();
    auto *lk = Add<TDBLookupComboBox>("DBLookupComboBox1");
    // KeyField is matched against the bound field and ListField is what the user sees: CODIGO 1
    // finds list row 1 and shows Empresa Um.
    lk->KeyField = "CODIGO_EMPRESA";
    lk->ListField = "RAZAO_SOCIAL";
    lk->SetListSource(&listSource);
    lk->SetDataSource(&ds);
    lk->SetDataField("CODIGO");
    EXPECT_EQ(lk->DisplayText(), "Empresa Um");
    static_cast<QComboBox *>(lk->Widget())->setCurrentIndex(1);
    // In Qt, setCurrentIndex does not raise activated, which stands for a user's choice, so the
    // signal is emitted by hand. Index 1 is the second list row, and its key 2 goes to CODIGO.
    Q_EMIT static_cast<QComboBox *>(lk->Widget())->activated(1);
    EXPECT_EQ(q.FieldByName("CODIGO").AsInteger(), 2);
    EXPECT_EQ(lk->DisplayText(), "Empresa Dois");
    lk->SetDataSource(nullptr);
}

// View and dataset follow each other. The model counts rows from 0 and RecNo counts from 1, so
// choosing model row 1 gives RecNo 2, and q.First() brings the view back to row 0.
TEST_F(DataControlsTest, GridShowsTheRowsFollowsTheRecordAndReportsTitleClicks) {
    auto *g = Add<TDBGrid>("DBGrid1");
    g->SetDataSource(&ds);
    QTableView *v = g->View();
    QAbstractItemModel *m = v->model();
    ASSERT_EQ(m->rowCount(), 3);
    ASSERT_EQ(m->columnCount(), 4);
    EXPECT_EQ(g->Columns()->Count(), 4);
    EXPECT_EQ(m->headerData(1, Qt::Horizontal).toString().toUpper(), "NOME");
    EXPECT_EQ(m->data(m->index(2, 1)).toString(), "Carla");

    // The user's row is the dataset's record.
    v->selectionModel()->setCurrentIndex(m->index(1, 0), QItemSelectionModel::ClearAndSelect);
    EXPECT_EQ(q.RecNo(), 2);
    q.First();
    EXPECT_EQ(v->currentIndex().row(), 0);

    TColumn *clicked = nullptr;
    g->OnTitleClick = [&](TColumn *c) { clicked = c; };
    // The header's signal is emitted in place of a mouse click. Sections count from 0, so 2 is
    // VALOR.
    Q_EMIT v->horizontalHeader()->sectionClicked(2);
    ASSERT_NE(clicked, nullptr);
    EXPECT_EQ(clicked->FieldName().toUpper(), "VALOR");

    g->SetSelectedIndex(3);
    EXPECT_EQ(g->SelectedIndex(), 3);
    EXPECT_EQ(g->SelectedField()->FieldName().toUpper(), "ATIVO");
}

// An edit in a cell goes straight to the field, and read-only takes the editable flag away. After
// that the bookmark list must give the right count however rows were marked: all at once, one
// record at a time, or through a cell.
TEST_F(DataControlsTest, GridEditsCellsUnlessReadOnlyAndCountsSelectedRows) {
    auto *g = Add<TDBGrid>("DBGrid1");
    g->SetDataSource(&ds);
    QAbstractItemModel *m = g->View()->model();
    EXPECT_TRUE(m->flags(m->index(0, 1)) & Qt::ItemIsEditable);
    // Qt's item delegates finish an edit with this same call, so the test takes the path of a
    // typed cell. The field has the new text before the Post.
    EXPECT_TRUE(m->setData(m->index(0, 1), "Ana Maria", Qt::EditRole));
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "Ana Maria");
    q.Post();
    g->SetReadOnly(true);
    EXPECT_FALSE(m->flags(m->index(0, 1)) & Qt::ItemIsEditable);

    // The or keeps the grid's other options and adds multiple selection to them.
    g->SetOptions(g->Options() | dgMultiSelect);
    g->View()->selectAll();
    EXPECT_EQ(g->SelectedRows()->Count(), 3);
    g->SelectedRows()->Clear();
    EXPECT_EQ(g->SelectedRows()->Count(), 0);

    // rows marked one at a time, one of them twice: once each, in list order
    TBookmarkList *marcas = g->SelectedRows();
    // Marking acts on the dataset's current record, so each row is visited first. The sequence 3,
    // 1, 3 leaves two marks, listed as 1 then 3 and not in the order they were made.
    for (int r : {3, 1, 3}) {
        q.SetRecNo(r);
        marcas->SetCurrentRowSelected(true);
    }
    ASSERT_EQ(marcas->Count(), 2);
    q.GotoBookmark(marcas->Items(0));
    EXPECT_EQ(q.RecNo(), 1);
    q.GotoBookmark(marcas->Items(1));
    EXPECT_EQ(q.RecNo(), 3);
    q.SetRecNo(2);
    EXPECT_FALSE(marcas->CurrentRowSelected());
    q.SetRecNo(3);
    EXPECT_TRUE(marcas->CurrentRowSelected());
    // The dataset is still on record 3, so this takes away that mark and leaves the one on record
    // 1.
    marcas->SetCurrentRowSelected(false);
    EXPECT_EQ(marcas->Count(), 1);
    // a cell selection counts its rows
    marcas->Clear();
    // One cell is selected here, not its whole row, and the list still counts one row.
    g->View()->selectionModel()->select(m->index(1, 1), QItemSelectionModel::Select);
    EXPECT_EQ(marcas->Count(), 1);
    marcas->Clear();
}

// The grid is the control, the view holds the data source, options and events, and the columns
// name the fields. The two added columns are the ones shown, though the query has four.
TEST_F(DataControlsTest, GridComponentViewWithColumnsFooterFocusAndColours) {
    auto *grid = Add<TcxGrid>("cxGrid1");
    auto *view = Make<TcxGridDBTableView>(form, "cxGridDBTableView1");
    auto *cNome = Make<TcxGridDBColumn>(form, "cxGridDBTableView1NOME");
    auto *cValor = Make<TcxGridDBColumn>(form, "cxGridDBTableView1VALOR");
    cNome->DataBinding()->SetFieldName("NOME");
    cNome->SetCaption("Descrição");
    cValor->DataBinding()->SetFieldName("VALOR");
    // The sum takes in all three records: 10.50 + 20.25 + 1234.50 gives 1.265,25.
    cValor->FooterKind = skSum;
    cValor->FooterFormat = "##,###,##0.00";
    view->AddColumn(cNome);
    view->AddColumn(cValor);
    view->SetDataSource(&ds);
    view->SetMultiSelect(true);
    view->SetEditing(false);
    int focusChanges = 0;
    view->OnFocusedRecordChanged = [&](TObject *) { ++focusChanges; };
    // The colour depends on a field that has no column in the view. ATIVO is 0 for Beto, so model
    // row 1 turns red and row 0 must not.
    view->OnCustomDrawCell = [](TObject *, TGridDrawCell &cell) {
        if (cell.Value("ATIVO").toInt() == 0) cell.TextColor = clRed;
    };
    grid->SetActiveView(view);

    QAbstractItemModel *m = grid->View()->model();
    EXPECT_EQ(m->columnCount(), 2);
    EXPECT_EQ(m->headerData(0, Qt::Horizontal).toString(), "Descrição");
    EXPECT_FALSE(m->flags(m->index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_EQ(cValor->FooterText(), "1.265,25");
    EXPECT_EQ(m->data(m->index(1, 0), Qt::ForegroundRole).value<QColor>(), ColorToQColor(clRed));
    EXPECT_NE(m->data(m->index(0, 0), Qt::ForegroundRole).value<QColor>(), ColorToQColor(clRed));

    // Setting up the view may already have raised the event, so the count starts again just before
    // the one move it is to measure.
    focusChanges = 0;
    q.Next();
    EXPECT_EQ(focusChanges, 1);
    EXPECT_EQ(view->FocusedRowIndex(), 1);
    view->SelectAll();
    EXPECT_EQ(view->SelectedRowCount(), 3);
    EXPECT_EQ(view->SelectedRecordIndex(2), 2);
    // A hidden column leaves the model altogether, so column numbers after it move down by one.
    cNome->SetVisible(false);
    EXPECT_EQ(m->columnCount(), 1);
}

// The footer strip sits under the records, shows each column's summary
// under its column, follows edits, and leaves the last record reachable.
TEST_F(DataControlsTest, GridComponentFooterStripUnderTheRecords) {
    auto *grid = Add<TcxGrid>("cxGrid1");
    auto *view = Make<TcxGridDBTableView>(form, "cxGridDBTableView1");
    // CreateColumn also puts the column into the view, so no AddColumn call follows.
    auto *cCodigo = view->CreateColumn();
    auto *cNome = view->CreateColumn();
    auto *cValor = view->CreateColumn();
    cCodigo->DataBinding()->SetFieldName("CODIGO");
    // The count of records is 3. NOME has no summary and gives an empty text, which keeps the list
    // in step with the columns.
    cCodigo->FooterKind = skCount;
    cCodigo->FooterFormat = "0";
    cNome->DataBinding()->SetFieldName("NOME");
    cValor->DataBinding()->SetFieldName("VALOR");
    cValor->FooterKind = skSum;
    cValor->FooterFormat = "##,###,##0.00";
    view->SetDataSource(&ds);
    view->Footer = true;
    grid->SetActiveView(view);
    grid->SetBounds(0, 0, 300, 90);
    form->Show();
    // Qt settles the layout through events, so they must run before positions are measured.
    QCoreApplication::processEvents();

    EXPECT_EQ(grid->FooterTexts(), (QStringList{"3", "", "1.265,25"}));
    QTableView *t = grid->View();
    // The strip is looked up by object name among the table view's children, so a change of that
    // name breaks this test.
    auto *strip = t->findChild<QWidget *>("cxGridFooter");
    ASSERT_NE(strip, nullptr);
    EXPECT_TRUE(strip->isVisible());
    const QRect records = t->viewport()->geometry();
    // QRect::bottom() is the last pixel line inside the rectangle, hence the + 1: with top 20 and
    // height 40, bottom is 59 and the strip starts at 60.
    EXPECT_EQ(strip->y(), records.bottom() + 1);
    EXPECT_EQ(strip->x(), records.x());
    EXPECT_EQ(strip->width(), records.width());
    EXPECT_GT(strip->height(), 0);

    // Scrolled to the end, the last record shows whole above the strip.
    t->verticalScrollBar()->setValue(t->verticalScrollBar()->maximum());
    QCoreApplication::processEvents();
    const QRect last = t->visualRect(t->model()->index(2, 0));
    EXPECT_TRUE(last.isValid());
    EXPECT_GE(last.top(), 0);
    EXPECT_LE(last.bottom(), t->viewport()->height());

    // An edit shows in the sum; a hidden column leaves the strip.
    q.Edit();
    // The first record goes from 10.5 to 20.5, which moves the sum from 1265.25 to 1275.25.
    q.FieldByName("VALOR").SetAsFloat(20.5);
    q.Post();
    EXPECT_EQ(grid->FooterTexts().last(), "1.275,25");
    cNome->SetVisible(false);
    EXPECT_EQ(grid->FooterTexts(), (QStringList{"3", "1.275,25"}));

    // Footer off: no strip, the records take the room.
    view->Footer = false;
    grid->SetActiveView(view);
    QCoreApplication::processEvents();
    // The same pointer is used again, so turning the footer off has to hide the strip and not
    // delete it.
    EXPECT_FALSE(strip->isVisible());
    EXPECT_TRUE(grid->FooterTexts().isEmpty());
    // The records must now reach at least as low as records and strip did together.
    EXPECT_GE(t->viewport()->geometry().bottom(), records.bottom() + strip->height());
}

// These editors are bound through DataBinding() and not on the control itself. One row with a
// date, an amount, a text and a flag serves all four.
TEST_F(DataControlsTest, GridComponentEditorsShowAndWriteTheirFields) {
    data::TQuery t;
    t.CachedUpdates = true;
    t.SQL() << "SELECT DATE '2026-12-25' AS vencimento, 1500.75::numeric(12,2) AS valor, 'obs' AS observacao, 1 AS ativo";
    data::TDataSource src;
    src.SetDataSet(&t);
    t.Open();
    auto *date = Add<TcxDBDateEdit>("cxDBDateEdit1");
    auto *value = Add<TcxDBCurrencyEdit>("cxDBCurrencyEdit1");
    auto *memo = Add<TcxDBMemo>("cxDBMemo1");
    auto *check = Add<TcxDBCheckBox>("cxDBCheckBox1");
    auto *other = Add<TEdit>("Edit1");
    date->DataBinding()->SetDataSource(&src);
    date->DataBinding()->SetDataField("VENCIMENTO");
    value->DataBinding()->SetDataSource(&src);
    value->DataBinding()->SetDataField("VALOR");
    memo->DataBinding()->SetDataSource(&src);
    memo->DataBinding()->SetDataField("OBSERVACAO");
    check->DataBinding()->SetDataSource(&src);
    check->DataBinding()->SetDataField("ATIVO");

    // The date shows as day/month/year and the amount with its thousands point, although no
    // display format is set on the fields.
    EXPECT_EQ(date->Text(), "25/12/2026");
    EXPECT_EQ(static_cast<QLineEdit *>(value->Widget())->text(), "1.500,75");
    EXPECT_EQ(memo->Text(), "obs");
    EXPECT_TRUE(check->Checked());

    date->SetFocus();
    static_cast<QLineEdit *>(date->Widget())->selectAll();
    user::Type(date, "01/01/2027");
    other->SetFocus();
    EXPECT_EQ(t.FieldByName("VENCIMENTO").AsDateTime().date(), QDate(2027, 1, 1));
    user::Click(check);
    EXPECT_EQ(t.FieldByName("ATIVO").AsString(), "0");

    // A date that is no date keeps the focus.
    date->SetFocus();
    static_cast<QLineEdit *>(date->Widget())->selectAll();
    // The text has the shape of a date, but February has no 31st. The message quotes it as typed.
    user::Type(date, "31/02/2027");
    user::Focus(other);
    EXPECT_EQ(form->ActiveControl(), date);
    EXPECT_EQ(dlg.Texts(), QStringList{"'31/02/2027' não é uma data válida."});

    // Read-only in the properties; the DB memo is no standard edit.
    memo->Properties()->SetReadOnly(true);
    EXPECT_TRUE(static_cast<QPlainTextEdit *>(memo->Widget())->isReadOnly());
    // InheritsFrom goes by class name, so code that looks for TCustomEdit passes this memo by.
    EXPECT_FALSE(memo->InheritsFrom("TCustomEdit"));
    EXPECT_TRUE(memo->InheritsFrom("TcxCustomEdit"));
    memo->Style()->SetColor(clMenu);
    EXPECT_EQ(memo->Color(), clMenu);
}

// Each text is typed into both kinds of edit, which must read it alike. A point groups thousands
// and a comma starts the decimals, so 1.500 is fifteen hundred and not one and a half.
TEST_F(DataControlsTest, NumberEditsReadBrazilianTextAndKeepTheValueOnBadText) {
    data::TQuery t;
    t.CachedUpdates = true;
    t.SQL() << "SELECT 10.5::numeric(12,2) AS valor, 10.5::numeric(12,2) AS total";
    data::TDataSource src;
    src.SetDataSet(&t);
    t.Open();
    auto *plain = Add<TDBEdit>("DBEdit1");
    auto *money = Add<TcxDBCurrencyEdit>("cxDBCurrencyEdit1");
    auto *other = Add<TEdit>("Edit1");
    plain->SetDataSource(&src);
    plain->SetDataField("VALOR");
    money->DataBinding()->SetDataSource(&src);
    money->DataBinding()->SetDataField("TOTAL");
    auto *moneyText = static_cast<QLineEdit *>(money->Widget());

    // The field's own text has the decimal comma but no thousands point: 1.500,25 comes back as
    // 1500,25.
    struct Case {
        const char *typed;
        const char *stored;   // the field's text afterwards
    } const cases[] = {{"1.500", "1500"}, {"1.500,25", "1500,25"}, {"1,5", "1,5"}};
    // The last case leaves 1,5 in both fields, and the loop over bad texts relies on that value.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        plain->SetFocus();
        plain->SelectAll();
        user::Type(plain, c.typed);
        // This move is also the exit of plain, which writes VALOR; TOTAL follows when other takes
        // the focus.
        money->SetFocus();
        moneyText->selectAll();
        user::Type(money, c.typed);
        user::Focus(other);
        EXPECT_EQ(t.FieldByName("VALOR").AsString(), c.stored);
        EXPECT_EQ(t.FieldByName("TOTAL").AsString(), c.stored);
        EXPECT_TRUE(dlg.Texts().isEmpty());
    }

    // In 1.5.0 the points do not part groups of three digits, and abc has no digits at all.
    for (const char *bad : {"1.5.0", "abc"}) {
        SCOPED_TRACE(bad);
        dlg.ClearMessages();
        plain->SetFocus();
        plain->SelectAll();
        user::Type(plain, bad);
        user::Focus(other);
        EXPECT_EQ(form->ActiveControl(), plain);
        EXPECT_EQ(dlg.Texts(), QStringList{QString("'%1' não é um valor numérico válido.").arg(bad)});
        EXPECT_EQ(t.FieldByName("VALOR").AsString(), "1,5");
        // A good text has to go in first, or plain would refuse to give up the focus and money
        // could not be tried.
        plain->SelectAll();
        user::Type(plain, "1,5");
        user::Focus(other);

        dlg.ClearMessages();
        money->SetFocus();
        moneyText->selectAll();
        user::Type(money, bad);
        user::Focus(other);
        EXPECT_EQ(form->ActiveControl(), money);
        EXPECT_EQ(dlg.Texts(), QStringList{QString("'%1' não é um valor numérico válido.").arg(bad)});
        EXPECT_EQ(t.FieldByName("TOTAL").AsString(), "1,5");
        // a post does not write the bad text over the value
        EXPECT_ANY_THROW(t.Post());
        // Post asks the focused control for its text. That text cannot be read as a number, so
        // Post throws and the field keeps 1,5.
        EXPECT_EQ(t.FieldByName("TOTAL").AsString(), "1,5");
        moneyText->selectAll();
        user::Type(money, "1,5");
        user::Focus(other);
        EXPECT_EQ(form->ActiveControl(), other);
    }
}

// Both failures come back with each paint, yet each may be reported just once. The grid is painted
// three times to show it.
TEST_F(DataControlsTest, AGridCellWhoseCalculatedFieldThrowsShowsTheErrorAndReportsOnce) {
    data::TQuery t;
    t.SQL() << "SELECT * FROM (VALUES (1), (2), (3)) AS x(n)";
    t.AddField("n", data::TFieldType::ftInteger);
    t.AddCalcField("dobro", data::TFieldType::ftInteger);
    // This is worked out per record: n = 1 gives 2 and n = 3 gives 6, while n = 2 throws before
    // dobro is set.
    t.OnCalcFields = [](data::TDataSet *d) {
        const int n = d->FieldByName("n").AsInteger();
        if (n == 2) throw data::Exception("Cálculo falhou");
        d->FieldByName("dobro").SetAsInteger(2 * n);
    };
    data::TDataSource src;
    src.SetDataSet(&t);
    t.Open();
    auto *g = Add<TDBGrid>("DBGrid1");
    g->SetDataSource(&src);
    // A std::runtime_error is thrown here and not a data::Exception, so painting has to catch more
    // than the data layer's own type.
    g->OnDrawColumnCell = [](TObject *, TGridDrawCell &cell) {
        if (cell.Row == 2) throw std::runtime_error("pintura falhou");
    };
    QTableView *v = g->View();
    QAbstractItemModel *m = v->model();
    ASSERT_EQ(m->columnCount(), 2);
    for (int paint = 0; paint < 3; ++paint) {
        v->viewport()->grab();   // paints every visible cell
        // Running the events after each paint lets a report that was put off until then be counted
        // too.
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(m->data(m->index(0, 1)).toString(), "2");
    EXPECT_EQ(m->data(m->index(1, 1)).toString(), "#Erro: Cálculo falhou");
    EXPECT_EQ(m->data(m->index(2, 1)).toString(), "6");
    QCoreApplication::processEvents();
    EXPECT_EQ(dlg.Texts(), (QStringList{"Cálculo falhou.", "pintura falhou."}));
}

// A list bound to a grid opens with its first block; the grid asks for the
// next ones as the user scrolls down, and selecting all takes every row.
TEST_F(DataControlsTest, AGridReadsItsListOnDemandAndSelectingAllTakesEveryRow) {
    data::TQuery t;
    t.SQL() << "SELECT g AS codigo, 'Título ' || g AS nome FROM generate_series(1, 1000) g ORDER BY g";
    data::TDataSource src;
    src.SetDataSet(&t);
    auto *g = Add<TDBGrid>("DBGrid1");
    g->SetDataSource(&src);
    g->SetOptions(g->Options() | dgMultiSelect);
    // The block size is set before Open, which reads the first block: 50 rows of the 1000.
    t.FetchBlock = 50;
    t.Open();
    EXPECT_TRUE(t.FetchOnDemand);
    QTableView *v = g->View();
    form->Show();
    v->resize(400, 300);
    QCoreApplication::processEvents();
    QAbstractItemModel *m = v->model();
    EXPECT_EQ(m->rowCount(), 50);
    EXPECT_TRUE(m->canFetchMore({}));

    // the view fetches while its last row is in sight
    for (int step = 0; step < 3; ++step) {
        // Each round goes to the end of the rows held and lets the view ask for more. How many
        // rows that brings is left open, so the checks below work from shown.
        v->scrollToBottom();
        QCoreApplication::processEvents();
    }
    EXPECT_GT(m->rowCount(), 50);
    EXPECT_EQ(m->rowCount(), t.LoadedCount());
    const int shown = m->rowCount();
    EXPECT_EQ(m->data(m->index(shown - 1, 1)).toString(), QString("Título %1").arg(shown));

    // the user's row past the block is the dataset's record
    v->selectionModel()->setCurrentIndex(m->index(shown - 1, 0), QItemSelectionModel::NoUpdate);
    EXPECT_EQ(t.RecNo(), shown);

    // Selecting all has to read the rest of the list first, or the selection would stop at the
    // rows held.
    v->selectAll();
    EXPECT_EQ(m->rowCount(), 1000);
    EXPECT_EQ(g->SelectedRows()->Count(), 1000);
    EXPECT_FALSE(m->canFetchMore({}));

    // Ctrl+End goes to the last row of the list, not of the rows held
    data::TQuery e;
    e.SQL() << "SELECT g AS codigo FROM generate_series(1, 400) g ORDER BY g";
    src.SetDataSet(&e);
    e.FetchBlock = 50;
    e.Open();
    // A jump that looked at the held rows alone would stop at 50.
    user::Key(g, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(e.RecNo(), 400);

    // a count asked by the screen shows the rows it fetched
    data::TQuery u;
    u.SQL() << "SELECT g AS codigo FROM generate_series(1, 300) g ORDER BY g";
    src.SetDataSet(&u);
    u.FetchBlock = 50;
    u.Open();
    EXPECT_EQ(m->rowCount(), 50);
    // Counting reads the other 250 rows, and the model has to announce them, or the view would go
    // on showing 50.
    EXPECT_EQ(u.RecordCount(), 300);
    EXPECT_EQ(m->rowCount(), 300);
    EXPECT_EQ(m->data(m->index(299, 0)).toString(), "300");
}

// A footer sum of amounts is exact: 0,30 + 0,035 is 0,335, which rounds to
// 0,34 as a file would, where the binary sum lies just below it.
TEST_F(DataControlsTest, AFooterSumOfAmountsIsExact) {
    data::TQuery t;
    t.SQL() << "SELECT * FROM (VALUES (0.3::numeric(12,3)), (0.035)) AS x(valor)";
    data::TDataSource src;
    src.SetDataSet(&t);
    t.Open();
    auto *grid = Add<TcxGrid>("cxGrid1");
    auto *view = Make<TcxGridDBTableView>(form, "cxGridDBTableView1");
    auto *c = view->CreateColumn();
    c->DataBinding()->SetFieldName("VALOR");
    c->FooterKind = skSum;
    c->FooterFormat = "0.00";
    view->SetDataSource(&src);
    grid->SetActiveView(view);
    EXPECT_EQ(c->FooterText(), "0,34");
    c->FooterKind = skAverage;
    c->FooterFormat = "0.0000";
    // The average is 0.335 / 2 = 0.1675. A new kind or format on a live column counts from the
    // next FooterText call.
    EXPECT_EQ(c->FooterText(), "0,1675");
}

// A footer summary that cannot be made is painted as the error and reported
// once; the host goes on.
TEST_F(DataControlsTest, AFooterWhoseSummaryFailsShowsTheErrorInItsStrip) {
    data::TQuery t;
    t.SQL() << "SELECT * FROM (VALUES (1), (2)) AS x(n)";
    t.AddField("n", data::TFieldType::ftInteger);
    t.AddCalcField("dobro", data::TFieldType::ftInteger);
    t.OnCalcFields = [](data::TDataSet *d) {
        // The first record gives 2 and the second throws, so the sum fails partway.
        if (d->FieldByName("n").AsInteger() == 2) throw data::Exception("Soma falhou");
        d->FieldByName("dobro").SetAsInteger(2);
    };
    data::TDataSource src;
    src.SetDataSet(&t);
    t.Open();
    auto *grid = Add<TcxGrid>("cxGrid1");
    auto *view = Make<TcxGridDBTableView>(form, "cxGridDBTableView1");
    auto *c = view->CreateColumn();
    c->DataBinding()->SetFieldName("dobro");
    c->FooterKind = skSum;
    view->SetDataSource(&src);
    view->Footer = true;
    grid->SetActiveView(view);
    grid->SetBounds(0, 0, 300, 120);
    form->Show();
    auto *strip = grid->View()->findChild<QWidget *>("cxGridFooter");
    ASSERT_NE(strip, nullptr);
    // The second paint meets the same failure and must not report it again.
    for (int paint = 0; paint < 2; ++paint) {
        strip->grab();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(dlg.Texts(), QStringList{"Soma falhou."});
}
