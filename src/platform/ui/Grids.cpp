#include "platform/ui/Grids.h"
#include "platform/ui/Legenda.h"

#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "platform/ui/GridHeader.h"
#include "platform/ui/UiPrivate.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QSet>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTableView>
#include <QTimer>

#include <algorithm>
#include <optional>

namespace ui {

using data::TDataEvent;

// ---------------------------------------------------------------- engine

class DataSetModel;

namespace {
// A header measures its sections' texts again on every reset and every block
// of rows read; the size of a text is kept instead (the text, and the sort
// arrow on the section, are all that varies between sections), until the
// font or the style changes.
class MeasuredHeader : public QHeaderView {
public:
    using QHeaderView::QHeaderView;

protected:
    QSize sectionSizeFromContents(int logical) const override {
        if (!model()) return QHeaderView::sectionSizeFromContents(logical);
        QString key = model()->headerData(logical, orientation(), Qt::DisplayRole).toString();
        if (isSortIndicatorShown() && sortIndicatorSection() == logical) key.prepend(QChar(1));
        const auto it = sizes_.constFind(key);
        if (it != sizes_.cend()) return *it;
        const QSize size = QHeaderView::sectionSizeFromContents(logical);
        sizes_.insert(key, size);
        return size;
    }
    void changeEvent(QEvent *e) override {
        if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange) {
            sizes_.clear();
            full_ = {};
        }
        QHeaderView::changeEvent(e);
    }
    // A grid emptied (its dataset closed, its rows gone) keeps its titles'
    // height and its row numbers' width: the view does not move its parts
    // each time the list closes and opens again.
    QSize keptWhenEmpty(const QSize &measured) const {
        if (count() > 0) full_ = measured;
        else if (full_.isValid()) return full_;
        return measured;
    }

private:
    mutable QHash<QString, QSize> sizes_;
    mutable QSize full_;
};

// The grids' header: the columns' titles, with a row of band captions above
// them when the grid has bands and a row of filter texts under them while the
// grid filters in memory.
class GridHeader : public MeasuredHeader {
public:
    explicit GridHeader(QWidget *parent) : MeasuredHeader(Qt::Horizontal, parent) {}

    GridEngine *engine = nullptr;
    QList<TGridBand> bands;
    bool filtering = false;
    QHash<QString, QString> filters;   // field → text, upper-cased field

    int rows() const { return 1 + (bands.isEmpty() ? 0 : 1) + (filtering ? 1 : 0); }
    int rowHeight() const { return std::max(1, height() / rows()); }
    // The band of a section (the model's column), -1 when none.
    int bandOf(int logical) const;
    QString fieldOf(int logical) const;
    QList<QPair<int, int>> runs() const;   // (band, sections) left to right
    // Shows the rows from `first` on that the filters let through.
    void applyFilter(int first = 0);
    bool anyHidden = false;   // rows hidden since the filters last let all through
    void relayout() {
        updateGeometry();
        Q_EMIT geometriesChanged();
        viewport()->update();
    }

    QSize sizeHint() const override {
        QSize s = keptWhenEmpty(QHeaderView::sizeHint());
        s.setHeight(s.height() * rows());
        return s;
    }

protected:
    void paintSection(QPainter *p, const QRect &rect, int logical) const override {
        const int h = rowHeight();
        const int top = bands.isEmpty() ? 0 : h;
        QHeaderView::paintSection(p, QRect(rect.left(), rect.top() + top, rect.width(), filtering ? h : rect.height() - top),
                                  logical);
        if (!filtering) return;
        QStyleOptionHeader o;
        initStyleOption(&o);
        o.rect = QRect(rect.left(), rect.top() + top + h, rect.width(), rect.height() - top - h);
        o.section = logical;
        o.text = filters.value(fieldOf(logical));
        o.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        style()->drawControl(QStyle::CE_Header, &o, p, this);
    }
    void paintEvent(QPaintEvent *e) override {
        QHeaderView::paintEvent(e);
        if (bands.isEmpty()) return;
        QPainter p(viewport());
        int visual = 0;
        for (const auto &[band, count] : runs()) {
            int left = -1, right = -1, seen = 0;
            for (; visual < this->count() && seen < count; ++visual) {
                const int logical = logicalIndex(visual);
                if (isSectionHidden(logical)) continue;
                const int x = sectionViewportPosition(logical);
                if (left < 0) left = x;
                right = x + sectionSize(logical);
                ++seen;
            }
            QStyleOptionHeader o;
            initStyleOption(&o);
            o.rect = QRect(left, 0, right - left, rowHeight());
            o.text = band >= 0 ? bands[band].Caption : QString();
            o.textAlignment = Qt::AlignCenter;
            o.position = QStyleOptionHeader::Middle;
            style()->drawControl(QStyle::CE_Header, &o, &p, this);
        }
    }
    // A click on the filter row asks the column's text; it sorts nothing.
    bool inFilterRow(const QPoint &at) const { return filtering && at.y() >= height() - rowHeight(); }
    void mousePressEvent(QMouseEvent *e) override {
        if (!inFilterRow(e->position().toPoint())) QHeaderView::mousePressEvent(e);
    }
    void mouseReleaseEvent(QMouseEvent *e) override {
        const QPoint at = e->position().toPoint();
        if (!inFilterRow(at)) return QHeaderView::mouseReleaseEvent(e);
        const int logical = logicalIndexAt(at);
        if (logical >= 0) askFilter(logical);
    }

public:
    void askFilter(int logical);
};

// The grids' row header: the rows' numbers. Numbers differ only in their
// digits, so the first row and the last give the header's size (the
// header's own measure walks up to 200 rows on every reset).
class RowHeader : public MeasuredHeader {
public:
    explicit RowHeader(QWidget *parent) : MeasuredHeader(Qt::Vertical, parent) {
        setSectionsClickable(true);
        setHighlightSections(true);
    }

    QSize sizeHint() const override {
        const int n = count();
        if (n == 0) return keptWhenEmpty(QHeaderView::sizeHint());
        return keptWhenEmpty(sectionSizeFromContents(0).expandedTo(sectionSizeFromContents(n - 1)));
    }
};

// The grids' table: selecting all and going to the end (Ctrl+End) take in
// the rows not fetched yet.
class GridTable : public QTableView {
public:
    GridTable() {
        setHorizontalHeader(new GridHeader(this));
        setVerticalHeader(new RowHeader(this));
    }
    std::function<void()> fetchAll;
    std::function<void()> beforeShow;
    void selectAll() override {
        if (fetchAll) fetchAll();
        QTableView::selectAll();
    }
    // A reset of the model changes the titles' sections, then the rows', and
    // lays the items out: each would place the headers and the scroll bars
    // again. While held, the placing waits; settled, it is done once, on
    // what the reset left.
    void holdGeometries() { holding_ = true; }
    void settleGeometries() {
        holding_ = false;
        if (!held_) return;
        executeDelayedItemsLayout();   // the items' layout places them too
        if (held_) updateGeometries();
    }

protected:
    // True while held (the placing is then owed).
    bool geometriesHeld() {
        held_ = holding_;
        return holding_;
    }
    void updateGeometries() override {
        if (geometriesHeld()) return;
        QTableView::updateGeometries();
    }

    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override {
        if (action == MoveEnd && fetchAll) fetchAll();
        return QTableView::moveCursor(action, modifiers);
    }
    void showEvent(QShowEvent *e) override {
        if (beforeShow) beforeShow();
        QTableView::showEvent(e);
    }

private:
    bool holding_ = false, held_ = false;
};
} // namespace

class GridEngine;

namespace {
// Empties a grid whose dataset closed once the event loop turns or before
// any of its parts paints, whichever comes first; the context of the turn
// owed, it dies with the grid's engine and the turn with it.
class EmptySettler : public QObject {
public:
    explicit EmptySettler(GridEngine *e) : e_(e) {}
    void watch(QWidget *w) { w->installEventFilter(this); }
    void later();
    bool eventFilter(QObject *, QEvent *ev) override;

private:
    GridEngine *e_;
    bool posted_ = false;
};
} // namespace

// The part both grids share: the table view, the model over the dataset and
// the link to the data source.
class GridEngine {
public:
    GridEngine(TControl *owner, QTableView *view);
    ~GridEngine();

    TControl *owner;
    QTableView *view;
    GridTable *table = nullptr;   // the view, when it is the grids' own
    DataSetModel *model;
    data::TDataSource *source = nullptr;
    int linkId = 0;
    int selCol = 0;
    bool readOnly = false, multiSelect = false, rowSelect = false, syncing = false;
    // The model was last reset over an open dataset (else it shows none).
    bool shownActive = false;
    // A grid whose dataset closed empties when the event loop next turns (a
    // hidden one: when it shows again), or before any of its parts paints,
    // or when the dataset opens, whichever comes first: a list closed and
    // opened again at once (a refresh, new parameters) keeps its titles'
    // sections and its scroll bars instead of taking them down and putting
    // them back. Meanwhile the model keeps the rows and columns it last told
    // the view, all of them blank, and nothing in it is marked or fetched.
    bool emptyPending = false;
    void flushPending() {
        if (emptyPending) reset();
    }
    // The rows and cells have something to show (open and not pending).
    bool showing() const { return active() && !emptyPending; }
    // The grid's columns, in their order. Set through setColumnsOf.
    std::function<std::vector<TGridColumnBase *>()> columnsOf;
    void setColumnsOf(std::function<std::vector<TGridColumnBase *>()> f) {
        columnsOf = std::move(f);
        ColumnsEdited();
    }
    std::function<void(int col)> onTitleClick, onCellClick, onDblClick;
    std::function<void()> onFocusedRecordChanged, onSelectionChanged, onDataSetChange;
    std::function<void(TGridDrawCell &)> onDrawCell;
    // Failures of calculated fields and display handlers while painting: each
    // message reported once until the rows are read again.
    QSet<QString> reported;
    QString paintFailed(std::exception_ptr e);

    data::TDataSet *dataSet() const { return source ? source->DataSet() : nullptr; }
    bool active() const { return dataSet() && dataSet()->Active(); }
    // The columns and the positions of the visible ones among them, as of
    // the last change to any grid's columns: the view asks for them on every
    // cell. Whatever adds, removes, reorders, shows or hides a column, or
    // gives a grid other columns, calls ColumnsEdited.
    const std::vector<TGridColumnBase *> &columns() const {
        refreshColumns();
        return columns_;
    }
    const std::vector<int> &visible() const {
        refreshColumns();
        return visible_;
    }
    static void ColumnsEdited() { ++edits_; }
    int indexOf(const TGridColumnBase *c) const {
        const auto &l = columns();
        auto it = std::find(l.begin(), l.end(), c);
        return it == l.end() ? -1 : int(it - l.begin());
    }
    void setSource(data::TDataSource *ds);
    // Tells the view the rows and columns anew. A shown grid whose dataset
    // just closed only marks itself empty pending, unless `now`: another
    // dataset or other columns show at once.
    void reset(bool now = false);
    void columnsChanged() {
        ColumnsEdited();
        reset(true);
    }
    // A state change with nothing new to show: the dataset stays closed, or
    // it is opening (the open tells its rows as it ends).
    bool nothingToShow(TDataEvent e) const;
    void syncCurrent();
    void setSelectedIndex(int i);
    void applyOptions();
    std::vector<int> selectedRows() const;
    data::TBookmark bookmarkOf(int row);
    void event(TDataEvent e, data::TField *f);

private:
    void refreshColumns() const {
        if (seen_ == edits_) return;
        columns_ = columnsOf ? columnsOf() : std::vector<TGridColumnBase *>{};
        visible_.clear();
        for (size_t i = 0; i < columns_.size(); ++i)
            if (columns_[i]->Visible()) visible_.push_back(int(i));
        seen_ = edits_;
    }
    mutable std::vector<TGridColumnBase *> columns_;
    mutable std::vector<int> visible_;
    mutable quint64 seen_ = 0;
    // Counts the changes to every grid's columns (the user interface's
    // thread only).
    static inline quint64 edits_ = 1;
    EmptySettler settler_{this};
};

namespace {
void EmptySettler::later() {
    if (posted_) return;   // one turn owed at a time
    posted_ = true;
    QTimer::singleShot(0, this, [this] {
        posted_ = false;
        if (e_->view->isVisible()) e_->flushPending();   // a hidden one: as it shows
    });
}

bool EmptySettler::eventFilter(QObject *, QEvent *ev) {
    if (ev->type() == QEvent::Paint) e_->flushPending();
    return false;
}
} // namespace

// The rows the view knows of: those held when the model was last reset, and
// the ones fetched on demand since, told to the view as inserted rows.
class DataSetModel : public QAbstractTableModel {
public:
    explicit DataSetModel(GridEngine *e) : e_(e) {}
    void resetAll() {
        beginResetModel();
        known_ = e_->active() ? e_->dataSet()->LoadedCount() : 0;
        knownColumns_ = int(e_->visible().size());
        endResetModel();
    }
    void rowsAdded() {
        if (e_->emptyPending) return;   // the reset that settles tells them
        const int now = e_->active() ? e_->dataSet()->LoadedCount() : 0;
        if (now <= known_) return;
        beginInsertRows({}, known_, now - 1);
        known_ = now;
        endInsertRows();
    }
    void rowChanged(int r) {
        if (!e_->emptyPending && r >= 0 && r < rowCount()) Q_EMIT dataChanged(index(r, 0), index(r, columnCount() - 1));
    }
    // Until a pending empty settles, the view keeps the rows and columns it
    // was told: what it holds (current cell, marks, sections) stays inside
    // the model.
    int rowCount(const QModelIndex &p = {}) const override {
        if (p.isValid()) return 0;
        if (e_->emptyPending) return known_;
        if (!e_->active()) return 0;
        return std::min(known_, e_->dataSet()->LoadedCount());
    }
    // The view asks for the next block as its last row comes into sight.
    bool canFetchMore(const QModelIndex &p) const override {
        return !p.isValid() && e_->showing() && e_->dataSet()->CanFetchMore();
    }
    void fetchMore(const QModelIndex &p) override {
        if (p.isValid() || !e_->showing()) return;
        Dispatcher::Run(e_->owner, [this] { e_->dataSet()->FetchMore(); });
    }
    int columnCount(const QModelIndex &p = {}) const override {
        if (p.isValid()) return 0;
        return e_->emptyPending ? knownColumns_ : int(e_->visible().size());
    }
    // The c-th visible column (0-based), nullptr past the last.
    TGridColumnBase *col(int c) const {
        if (c < 0) return nullptr;
        for (TGridColumnBase *k : e_->columns())
            if (k->Visible() && c-- == 0) return k;
        return nullptr;
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override {
        if (o != Qt::Horizontal || role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, o, role);
        if (e_->emptyPending) return {};
        TGridColumnBase *c = col(section);
        return c ? c->Title() : QVariant();
    }
    bool currentEditing(int row) const {
        data::TDataSet *ds = e_->dataSet();
        auto st = ds->State();
        return (st == data::TDataSetState::dsEdit || st == data::TDataSetState::dsInsert) && ds->RecNo() - 1 == row;
    }
    // Painting never throws: a cell whose value cannot be made shows the
    // error, reported once through the dispatcher.
    QVariant data(const QModelIndex &i, int role) const override {
        try {
            return cellData(i, role);
        } catch (...) {
            const QString text = e_->paintFailed(std::current_exception());
            switch (role) {
            case Qt::DisplayRole: case Qt::EditRole: case Qt::ToolTipRole: return text;
            case Qt::ForegroundRole: return QColor(Qt::red);
            default: return {};
            }
        }
    }
    // A view asks for several roles of a cell at once (painting, sizing to
    // the contents): the column, its field and the drawing handler's colours
    // and font are made once for them all. A failure gives each role what
    // data() gives it.
    void multiData(const QModelIndex &i, QModelRoleDataSpan roles) const override {
        try {
            if (!i.isValid() || !e_->showing()) {
                for (QModelRoleData &r : roles) r.clearData();
                return;
            }
            TGridColumnBase *c = col(i.column());
            data::TField *f = c ? c->Field() : nullptr;
            std::optional<TGridDrawCell> cell;
            for (QModelRoleData &r : roles) {
                const int role = r.role();
                if (f && (role == Qt::ForegroundRole || role == Qt::BackgroundRole || role == Qt::FontRole)) {
                    if (!cell) cell = drawCell(i, c, f);
                    r.setData(drawnRole(*cell, role));
                } else {
                    r.setData(cellData(i, role, c, f));
                }
            }
        } catch (...) {
            for (QModelRoleData &r : roles) r.setData(data(i, r.role()));
        }
    }
    QVariant drawnRole(const TGridDrawCell &cell, int role) const {
        if (role == Qt::ForegroundRole) return ColorToQColor(cell.TextColor);
        if (role == Qt::BackgroundRole) return ColorToQColor(cell.BrushColor);
        QFont font = e_->view->font();
        font.setBold(cell.FontStyle & fsBold);
        font.setItalic(cell.FontStyle & fsItalic);
        return font;
    }
    QVariant cellData(const QModelIndex &i, int role) const {
        if (!i.isValid() || !e_->showing()) return {};
        TGridColumnBase *c = col(i.column());
        return cellData(i, role, c, c ? c->Field() : nullptr);
    }
    QVariant cellData(const QModelIndex &i, int role, TGridColumnBase *c, data::TField *f) const {
        if (!f) return {};
        if (selectionColumn(f)) {
            if (role == Qt::CheckStateRole) return int(ticked(currentEditing(i.row()) ? f->Value() : f->ValueAt(i.row())) ? Qt::Checked : Qt::Unchecked);
            if (role == Qt::DisplayRole) return QString();
            if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
        }
        switch (role) {
        case Qt::DisplayRole:
            return currentEditing(i.row()) ? f->DisplayText() : f->DisplayTextAt(i.row());
        case Qt::EditRole:
            return currentEditing(i.row()) ? f->AsString() : f->FormatValue(f->ValueAt(i.row()));
        case Qt::TextAlignmentRole: {
            bool numeric = c->Alignment() == taRightJustify;
            auto t = f->DataType();
            if (c->Alignment() == taLeftJustify &&
                (t == data::TFieldType::ftInteger || t == data::TFieldType::ftLargeint ||
                 t == data::TFieldType::ftFloat || t == data::TFieldType::ftCurrency ||
                 t == data::TFieldType::ftBCD))
                numeric = true;
            if (c->Alignment() == taCenter) return int(Qt::AlignCenter);
            return int((numeric ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        }
        case Qt::ForegroundRole:
        case Qt::BackgroundRole:
        case Qt::FontRole: return drawnRole(drawCell(i, c, f), role);
        default: return {};
        }
    }
    // A column that marks rows for an action (SELECIONADO, SELECAO, MARCADO
    // holding 1 or 0, "S" or "N") shows a check box, not its digits; the
    // screen's click on the cell still does the marking.
    static bool selectionColumn(const data::TField *f) {
        // (asked for every cell painted: the lengths first)
        static const QLatin1String nomes[] = {QLatin1String("SELECIONADO"), QLatin1String("SELECAO"),
                                              QLatin1String("SELECIONA"), QLatin1String("MARCADO"),
                                              QLatin1String("MARCA")};
        const QString n = f->FieldName();
        for (QLatin1String x : nomes)
            if (n.size() == x.size() && n.compare(x, Qt::CaseInsensitive) == 0)
                return f->DataType() != data::TFieldType::ftBlob;
        return false;
    }
    static bool ticked(const QVariant &v) {
        if (v.isNull() || !v.isValid()) return false;
        const QString t = v.toString().trimmed().toUpper();
        return t == QLatin1String("1") || t == QLatin1String("S") || t == QLatin1String("T") || t == QLatin1String("TRUE");
    }
    TGridDrawCell drawCell(const QModelIndex &i, TGridColumnBase *c, data::TField *f) const {
        TGridDrawCell cell;
        cell.Row = i.row();
        cell.Column = e_->indexOf(c);
        cell.Col = c;
        cell.DataSet = e_->dataSet();
        cell.Selected = e_->view->selectionModel() && e_->view->selectionModel()->isSelected(i);
        cell.Focused = e_->view->currentIndex() == i;
        cell.Text = f->DisplayTextAt(i.row());
        cell.BrushColor = c->Color;
        if (cell.Selected) {
            cell.BrushColor = clHighlight;
            cell.TextColor = clHighlightText;
        }
        if (e_->onDrawCell) {
            // Painting must not fail; a failing handler leaves the colours.
            try {
                e_->onDrawCell(cell);
            } catch (...) {
                e_->paintFailed(std::current_exception());
            }
        }
        return cell;
    }
    Qt::ItemFlags flags(const QModelIndex &i) const override {
        Qt::ItemFlags f = QAbstractTableModel::flags(i);
        if (e_->emptyPending) return f;
        TGridColumnBase *c = col(i.column());
        data::TField *fd = c ? c->Field() : nullptr;
        if (!e_->readOnly && c && !c->ReadOnly() && fd && !fd->ReadOnly && !fd->Calculated) f |= Qt::ItemIsEditable;
        return f;
    }
    bool setData(const QModelIndex &i, const QVariant &v, int role) override {
        if (role != Qt::EditRole || e_->emptyPending) return false;
        TGridColumnBase *c = col(i.column());
        data::TField *f = c ? c->Field() : nullptr;
        if (!f) return false;
        bool ok = Dispatcher::Run(e_->owner, [&] {
            data::TDataSet *ds = e_->dataSet();
            if (ds->RecNo() - 1 != i.row()) ds->SetRecNo(i.row() + 1);
            if (ds->State() == data::TDataSetState::dsBrowse) ds->Edit();
            f->SetAsString(v.toString());
        });
        rowChanged(i.row());
        return ok;
    }

private:
    GridEngine *e_;
    int known_ = 0, knownColumns_ = 0;   // as last told to the view
};

GridEngine::GridEngine(TControl *o, QTableView *v) : owner(o), view(v), model(new DataSetModel(this)) {
    view->setModel(model);
    if (auto *h = dynamic_cast<GridHeader *>(view->horizontalHeader())) {
        h->engine = this;
        QObject::connect(model, &QAbstractItemModel::modelReset, h, [h] {
            h->anyHidden = false;   // the view shows every row again
            h->applyFilter();
        });
        QObject::connect(model, &QAbstractItemModel::rowsInserted, h,
                         [h](const QModelIndex &, int first, int) { h->applyFilter(first); });
    }
    if (auto *t = dynamic_cast<GridTable *>(view)) {
        table = t;
        t->fetchAll = [this] {
            if (active()) Dispatcher::Run(owner, [this] { dataSet()->FetchAll(); });
        };
        t->beforeShow = [this] { flushPending(); };
    }
    // Every part that paints: the frame first, then the cells, the titles,
    // the row numbers (and the summaries' strip, where there is one).
    settler_.watch(view);
    for (QAbstractScrollArea *a : std::initializer_list<QAbstractScrollArea *>{view, view->horizontalHeader(), view->verticalHeader()})
        settler_.watch(a->viewport());
    if (auto *strip = view->findChild<QWidget *>(QStringLiteral("cxGridFooter"), Qt::FindDirectChildrenOnly))
        settler_.watch(strip);
    view->verticalHeader()->setDefaultSectionSize(20);
    view->horizontalHeader()->setSectionsClickable(true);
    view->horizontalHeader()->setHighlightSections(false);
    QObject::connect(view->horizontalHeader(), &QHeaderView::sectionClicked, view, [this](int s) {
        auto vis = visible();
        if (s < 0 || s >= int(vis.size())) return;
        int c = vis[size_t(s)];
        Dispatcher::Run(owner, [this, c] {
            if (onTitleClick) onTitleClick(c);
        });
    });
    QObject::connect(view, &QTableView::clicked, view, [this](const QModelIndex &i) {
        auto vis = visible();
        if (i.column() < 0 || i.column() >= int(vis.size())) return;
        int c = vis[size_t(i.column())];
        Dispatcher::Run(owner, [this, c] {
            if (onCellClick) onCellClick(c);
        });
    });
    QObject::connect(view, &QTableView::doubleClicked, view, [this](const QModelIndex &i) {
        auto vis = visible();
        int c = i.column() >= 0 && i.column() < int(vis.size()) ? vis[size_t(i.column())] : -1;
        Dispatcher::Run(owner, [this, c] {
            if (onDblClick) onDblClick(c);
        });
    });
    QObject::connect(view->selectionModel(), &QItemSelectionModel::currentChanged, view,
                     [this](const QModelIndex &cur, const QModelIndex &prev) {
                         if (syncing || !cur.isValid()) return;
                         auto vis = visible();
                         if (cur.column() >= 0 && cur.column() < int(vis.size())) selCol = vis[size_t(cur.column())];
                         if (cur.row() == prev.row() && prev.isValid()) return;
                         bool ok = Dispatcher::Run(owner, [this, cur] {
                             data::TDataSet *ds = dataSet();
                             if (ds && ds->Active() && ds->RecNo() - 1 != cur.row()) ds->SetRecNo(cur.row() + 1);
                         });
                         if (!ok) syncCurrent();
                     });
    QObject::connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, view, [this] {
        if (syncing) return;
        Dispatcher::Run(owner, [this] {
            if (onSelectionChanged) onSelectionChanged();
        });
    });
    applyOptions();
}

GridEngine::~GridEngine() {
    if (source && linkId) source->RemoveDataLink(linkId);
    // the header may outlive the grid's columns: it asks them no more
    if (auto *h = dynamic_cast<GridHeader *>(view->horizontalHeader())) h->engine = nullptr;
    view->setModel(nullptr);
    delete model;
}

void GridEngine::setSource(data::TDataSource *ds) {
    if (ds == source) return;
    if (source && linkId) source->RemoveDataLink(linkId);
    source = ds;
    linkId = 0;
    if (ds) linkId = ds->AddDataLink([this](data::TDataSource *, TDataEvent e, data::TField *f) { event(e, f); });
    if (data::TDataSet *d = dataSet()) d->FetchOnDemand = true;
    if (onDataSetChange) onDataSetChange();
    reset(true);
}

QString GridEngine::paintFailed(std::exception_ptr e) {
    QString message = QStringLiteral("erro desconhecido");
    try {
        std::rethrow_exception(e);
    } catch (const data::Exception &ex) {
        message = ex.Message();
    } catch (const std::exception &ex) {
        message = QString::fromUtf8(ex.what());
    } catch (...) {
    }
    if (!reported.contains(message)) {
        reported.insert(message);
        // After the paint: a message box inside it would paint the grid again.
        QPointer<QTableView> v(view);
        TControl *o = owner;
        QTimer::singleShot(0, view, [v, o, e] {
            if (v) Dispatcher::Report(o, e);
        });
    }
    return QStringLiteral("#Erro: ") + message;
}

void GridEngine::reset(bool now) {
    reported.clear();
    if (!now && !active() && shownActive && !syncing) {
        shownActive = false;
        emptyPending = true;
        if (view->isVisible()) settler_.later();
        return;
    }
    emptyPending = false;
    syncing = true;
    shownActive = active();
    {
        // placed once, whatever the reset does on the way
        struct Settle {
            GridTable *t;
            ~Settle() {
                if (t) t->settleGeometries();
            }
        } settle{table};
        if (table) table->holdGeometries();
        model->resetAll();
    }
    syncing = false;
    syncCurrent();
}

void GridEngine::syncCurrent() {
    if (emptyPending) return;   // the view's rows are the closed list's
    data::TDataSet *ds = dataSet();
    syncing = true;
    if (ds && ds->Active() && ds->RecNo() > 0) {
        auto vis = visible();
        int mc = 0;
        for (size_t k = 0; k < vis.size(); ++k)
            if (vis[k] == selCol) mc = int(k);
        QModelIndex idx = model->index(ds->RecNo() - 1, mc);
        if (idx.isValid()) {
            auto flags = multiSelect ? QItemSelectionModel::NoUpdate
                                     : (QItemSelectionModel::ClearAndSelect |
                                        (rowSelect ? QItemSelectionModel::Rows : QItemSelectionModel::NoUpdate));
            view->selectionModel()->setCurrentIndex(idx, flags);
        }
    }
    syncing = false;
}

void GridEngine::setSelectedIndex(int i) {
    auto cols = columns();
    if (cols.empty()) {
        selCol = 0;
        return;
    }
    selCol = std::clamp(i, 0, int(cols.size()) - 1);
    syncCurrent();
}

void GridEngine::applyOptions() {
    view->setSelectionMode(multiSelect ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    view->setSelectionBehavior(rowSelect || multiSelect ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    view->setEditTriggers(readOnly ? QAbstractItemView::NoEditTriggers
                                   : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                         QAbstractItemView::AnyKeyPressed);
}

std::vector<int> GridEngine::selectedRows() const {
    std::vector<int> rows;
    if (emptyPending) return rows;   // the dataset closed: nothing is marked
    QItemSelectionModel *sm = view->selectionModel();
    if (!sm) return rows;
    // A range as wide as the model holds whole rows; only the rows of narrower
    // ranges are asked about one by one (asking for every row costs the square
    // of the marks once a user has marked rows one at a time).
    const int ultima = model->columnCount() - 1;
    const QItemSelection selecao = sm->selection();
    for (const QItemSelectionRange &r : selecao)
        for (int linha = r.top(); linha <= r.bottom(); ++linha)
            if ((r.left() == 0 && r.right() == ultima) || sm->isRowSelected(linha, r.parent())) rows.push_back(linha);
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    if (rows.empty()) {
        // A cell selection counts its rows.
        for (const QModelIndex &i : view->selectionModel()->selectedIndexes())
            if (std::find(rows.begin(), rows.end(), i.row()) == rows.end()) rows.push_back(i.row());
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

data::TBookmark GridEngine::bookmarkOf(int row) {
    data::TDataSet *ds = dataSet();
    if (!ds || !ds->Active()) return 0;
    int save = ds->RecNo();
    if (save == row + 1) return ds->GetBookmark();
    syncing = true;
    ds->SetRecNo(row + 1);
    data::TBookmark b = ds->GetBookmark();
    ds->SetRecNo(save);
    syncing = false;
    return b;
}

bool GridEngine::nothingToShow(TDataEvent e) const {
    if (e != TDataEvent::deStateChange && e != TDataEvent::deClose) return false;
    if (shownActive) return false;
    data::TDataSet *ds = dataSet();
    // Only an open goes from closed to browsing, and it ends telling the
    // dataset changed.
    return !ds || !ds->Active() || (e == TDataEvent::deStateChange && ds->State() == data::TDataSetState::dsBrowse);
}

void GridEngine::event(TDataEvent e, data::TField *f) {
    // A dataset the source takes up later is read on demand from its next open.
    if (e == TDataEvent::deStateChange)
        if (data::TDataSet *d = dataSet()) d->FetchOnDemand = true;
    switch (e) {
    case TDataEvent::deRowsAdded:
        model->rowsAdded();
        break;
    case TDataEvent::deScroll:
        if (syncing) return;
        syncCurrent();
        if (onFocusedRecordChanged) onFocusedRecordChanged();
        break;
    case TDataEvent::deFieldChange:
        if (dataSet()) model->rowChanged(dataSet()->RecNo() - 1);
        break;
    case TDataEvent::deDataSetChange:
        if (syncing) return;
        if (onDataSetChange) onDataSetChange();
        reset();
        if (onFocusedRecordChanged) onFocusedRecordChanged();
        break;
    case TDataEvent::deDestroy:
        source = nullptr;
        linkId = 0;
        reset(true);
        break;
    case TDataEvent::deUpdateRecord:
        break;
    case TDataEvent::deStateChange:
    case TDataEvent::deRecordChange:
    case TDataEvent::deClose:
        if (syncing) return;
        if (e == TDataEvent::deClose && onDataSetChange) onDataSetChange();
        if (nothingToShow(e)) {
            reported.clear();
            break;
        }
        reset();
        break;
    }
    (void)f;
}

// ---------------------------------------------------------------- columns

void TGridColumnBase::changed() {
    if (engine_) engine_->columnsChanged();
}
void TGridColumnBase::SetFieldName(const QString &f) { fieldName_ = f; changed(); }
void TGridColumnBase::SetCaption(const QString &c) { caption_ = c; changed(); }

QString TGridColumnBase::Title() const {
    if (!caption_.isEmpty()) return caption_;
    data::TField *f = Field();
    return f ? FieldTitle(f) : FieldTitle(fieldName_);
}

// A column's name reads as a caption ("NUMERO_TITULO" -> "Número Título");
// a name already written as one ("Razão Social") stays.
QString FieldTitle(const QString &fieldName) {
    // The header asks for its titles at every reset: each name's title is
    // made once (a screen has a few hundred names at most).
    static thread_local QHash<QString, QString> made;
    if (auto it = made.constFind(fieldName); it != made.cend()) return *it;
    // (One word stays a name in capitals: "SEL", "CFOP", "VALOR".)
    QString title = PareceNomeDeCampo(fieldName)            ? LegendaCampo(fieldName)
                    : fieldName == fieldName.toLower() ? fieldName.toUpper()
                                                       : fieldName;
    if (made.size() >= 4096) made.clear();
    made.insert(fieldName, title);
    return title;
}

QString FieldTitle(const data::TField *f) {
    if (!f) return {};
    if (!f->DisplayLabel.isEmpty() && f->DisplayLabel != f->FieldName()) return f->DisplayLabel;
    return FieldTitle(f->FieldName());
}
void TGridColumnBase::SetVisible(bool v) {
    visible_ = v;
    GridEngine::ColumnsEdited();
    changed();
}
void TGridColumnBase::SetWidth(int w) {
    width_ = w;
    if (engine_) {
        auto vis = engine_->visible();
        int me = Index();
        for (size_t k = 0; k < vis.size(); ++k)
            if (vis[k] == me) engine_->view->setColumnWidth(int(k), w);
    }
}
void TGridColumnBase::SetReadOnly(bool r) { readOnly_ = r; }
void TGridColumnBase::SetAlignment(TAlignment a) { alignment_ = a; changed(); }
data::TField *TGridColumnBase::Field() const {
    if (!engine_ || !engine_->active()) return nullptr;
    return engine_->dataSet()->FindField(fieldName_);
}
int TGridColumnBase::Index() const { return engine_ ? engine_->indexOf(this) : -1; }

QVariant TGridDrawCell::Value(const QString &fieldName) const {
    if (!DataSet) return {};
    data::TField *f = DataSet->FindField(fieldName);
    return f ? f->ValueAt(Row) : QVariant();
}

// ---------------------------------------------------------------- TDBGrid

int TDBGridColumns::Count() const { return int(grid_->cols_.size()); }
TColumn *TDBGridColumns::Items(int i) const { return grid_->cols_.at(size_t(i)).get(); }
TColumn *TDBGridColumns::Add() {
    if (grid_->defaultColumns_) {
        grid_->cols_.clear();
        grid_->defaultColumns_ = false;
    }
    auto c = std::make_unique<TColumn>();
    c->engine_ = grid_->engine_;
    TColumn *p = c.get();
    grid_->cols_.push_back(std::move(c));
    grid_->engine_->columnsChanged();
    return p;
}
void TDBGridColumns::Clear() {
    grid_->cols_.clear();
    grid_->defaultColumns_ = true;
    grid_->engine_->columnsChanged();
}
bool TDBGridColumns::State_Default() const { return grid_->defaultColumns_; }

int TBookmarkList::Count() const { return int(e_->selectedRows().size()); }
data::TBookmark TBookmarkList::Items(int i) const { return e_->bookmarkOf(e_->selectedRows().at(size_t(i))); }
bool TBookmarkList::CurrentRowSelected() const {
    data::TDataSet *ds = e_->dataSet();
    if (!ds || !ds->Active()) return false;
    auto r = e_->selectedRows();
    return std::find(r.begin(), r.end(), ds->RecNo() - 1) != r.end();
}
void TBookmarkList::SetCurrentRowSelected(bool s) {
    data::TDataSet *ds = e_->dataSet();
    if (!ds || !ds->Active() || ds->RecNo() < 1) return;
    QModelIndex i = e_->model->index(ds->RecNo() - 1, 0);
    e_->view->selectionModel()->select(i, (s ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) |
                                              QItemSelectionModel::Rows);
}
void TBookmarkList::Clear() { e_->view->clearSelection(); }

TCustomDBGrid::TCustomDBGrid(TComponent *AOwner)
    : TCustomControl(AOwner, new GridTable), engine_(new GridEngine(this, static_cast<QTableView *>(widget_.data()))),
      selected_(engine_) {
    widget_->resize(320, 120);
    SetColor(clWindow);
    engine_->setColumnsOf([this] {
        std::vector<TGridColumnBase *> v;
        for (auto &c : cols_) v.push_back(c.get());
        return v;
    });
    engine_->onDataSetChange = [this] {
        if (!defaultColumns_) return;
        cols_.clear();
        GridEngine::ColumnsEdited();
        data::TDataSet *ds = engine_->dataSet();
        if (!ds || !ds->Active()) return;
        for (int i = 0; i < ds->FieldCount(); ++i) {
            data::TField *f = ds->Fields(i);
            if (!f->Visible) continue;
            // Attached once named: the reset that follows shows them all.
            auto c = std::make_unique<TColumn>();
            c->SetFieldName(f->FieldName());
            c->engine_ = engine_;
            cols_.push_back(std::move(c));
        }
        GridEngine::ColumnsEdited();
    };
    engine_->onTitleClick = [this](int c) {
        if (OnTitleClick && c >= 0 && c < Columns()->Count()) OnTitleClick(Columns()->Items(c));
    };
    engine_->onCellClick = [this](int c) {
        if (OnCellClick && c >= 0 && c < Columns()->Count()) OnCellClick(Columns()->Items(c));
    };
    engine_->onDblClick = [this](int) { DblClick(); };
    engine_->onDrawCell = [this](TGridDrawCell &cell) {
        if (OnDrawColumnCell) OnDrawColumnCell(this, cell);
    };
    SetOptions(options_);
}

TCustomDBGrid::~TCustomDBGrid() {
    GridEngine::ColumnsEdited();
    for (auto &c : cols_) c->engine_ = nullptr;
    delete engine_;
}

data::TDataSource *TCustomDBGrid::DataSource() const { return engine_->source; }
void TCustomDBGrid::SetDataSource(data::TDataSource *ds) { engine_->setSource(ds); }
void TCustomDBGrid::SetOptions(unsigned o) {
    options_ = o;
    engine_->multiSelect = o & dgMultiSelect;
    engine_->rowSelect = o & dgRowSelect;
    engine_->readOnly = readOnly_ || !(o & dgEditing) || (o & dgRowSelect);
    auto *v = static_cast<QTableView *>(widget_.data());
    v->horizontalHeader()->setVisible(o & dgTitles);
    v->verticalHeader()->setVisible(o & dgIndicator);
    v->setShowGrid(o & (dgColLines | dgRowLines));
    engine_->applyOptions();
}
void TCustomDBGrid::SetReadOnly(bool r) {
    readOnly_ = r;
    SetOptions(options_);
}
int TCustomDBGrid::SelectedIndex() const { return engine_->selCol; }
void TCustomDBGrid::SetSelectedIndex(int i) {
    int old = engine_->selCol;
    engine_->setSelectedIndex(i);
    if (old != engine_->selCol) {
        if (OnColExit) OnColExit(this);
        if (OnColEnter) OnColEnter(this);
    }
}
data::TField *TCustomDBGrid::SelectedField() const {
    TColumn *c = SelectedColumn();
    return c ? c->Field() : nullptr;
}
TColumn *TCustomDBGrid::SelectedColumn() const {
    int i = engine_->selCol;
    return i >= 0 && i < int(cols_.size()) ? cols_[size_t(i)].get() : nullptr;
}
int TCustomDBGrid::FieldCount() const {
    int n = 0;
    for (auto &c : cols_)
        if (c->Visible()) ++n;
    return n;
}
QTableView *TCustomDBGrid::View() const { return engine_->view; }
void TCustomDBGrid::KeyDown(Word &Key, TShiftState Shift) { TCustomControl::KeyDown(Key, Shift); }

// ---------------------------------------------------------------- TcxGrid

namespace {

// The table of the grid component. With the view's footer on, a strip under
// the records shows each column's summary under its column; the records keep
// all their room above it, down to the last one.
class FooterTable : public GridTable {
public:
    std::function<bool()> footerOn;
    // Per model column, what the strip shows.
    std::function<QStringList()> footerTexts;

    FooterTable() : strip_(new Strip(this)) {
        strip_->setObjectName(QStringLiteral("cxGridFooter"));
        strip_->hide();
        auto repaint = [this] { strip_->update(); };
        connect(horizontalHeader(), &QHeaderView::sectionResized, strip_, repaint);
        connect(horizontalHeader(), &QHeaderView::sectionMoved, strip_, repaint);
        connect(horizontalScrollBar(), &QScrollBar::valueChanged, strip_, repaint);
    }

    void setModel(QAbstractItemModel *m) override {
        QTableView::setModel(m);
        if (!m) return;
        auto repaint = [this] { strip_->update(); };
        connect(m, &QAbstractItemModel::modelReset, strip_, repaint);
        connect(m, &QAbstractItemModel::dataChanged, strip_, repaint);
        connect(m, &QAbstractItemModel::rowsInserted, strip_, repaint);
        connect(m, &QAbstractItemModel::rowsRemoved, strip_, repaint);
    }

protected:
    void updateGeometries() override {
        if (laying_ || geometriesHeld()) return;
        laying_ = true;
        // The base may clamp the position to its range, which is short by
        // the strip: the position is put back once the range is right.
        const int position = verticalScrollBar()->value();
        QTableView::updateGeometries();
        const int h = footerOn && footerOn() ? verticalHeader()->defaultSectionSize() : 0;
        const QMargins m = viewportMargins();
        if (m.bottom() != h) setViewportMargins(m.left(), m.top(), m.right(), h);
        if (h) {
            const QRect v = viewport()->geometry();
            // The row header scrolls by its own height: the records' room.
            QHeaderView *vh = verticalHeader();
            vh->setGeometry(vh->x(), v.top(), vh->width(), v.height());
            fitVerticalRange();
            verticalScrollBar()->setValue(position);
            strip_->setGeometry(v.left(), v.bottom() + 1, v.width(), h);
            strip_->show();
            strip_->update();
        } else {
            strip_->hide();
        }
        laying_ = false;
    }

private:
    class Strip : public QWidget {
    public:
        explicit Strip(FooterTable *t) : QWidget(t), t_(t) {}

    protected:
        void paintEvent(QPaintEvent *) override { t_->paintStrip(this); }

    private:
        FooterTable *t_;
    };

    // The base sized the scroll range for the records' room before the strip
    // took its part: size it again for what is left.
    void fitVerticalRange() {
        QHeaderView *vh = verticalHeader();
        const int room = viewport()->height();
        if (verticalScrollMode() == QAbstractItemView::ScrollPerPixel) {
            verticalScrollBar()->setRange(0, std::max(0, vh->length() - room));
            verticalScrollBar()->setPageStep(room);
            return;
        }
        int shown = 0, fitting = 0, used = 0;
        for (int visual = vh->count() - 1; visual >= 0; --visual) {
            const int logical = vh->logicalIndex(visual);
            if (vh->isSectionHidden(logical)) continue;
            ++shown;
            used += vh->sectionSize(logical);
            if (used > room) continue;
            ++fitting;
        }
        verticalScrollBar()->setRange(0, std::max(0, shown - std::max(fitting, 1)));
        verticalScrollBar()->setPageStep(std::max(fitting, 1));
    }

    void paintStrip(QWidget *w) {
        QPainter p(w);
        p.fillRect(w->rect(), palette().button());
        p.setPen(palette().mid().color());
        p.drawLine(0, 0, w->width(), 0);
        p.setPen(palette().buttonText().color());
        QHeaderView *hh = horizontalHeader();
        const QStringList texts = footerTexts ? footerTexts() : QStringList();
        for (int visual = 0; visual < hh->count(); ++visual) {
            const int logical = hh->logicalIndex(visual);
            if (hh->isSectionHidden(logical) || logical >= texts.size()) continue;
            const QString &text = texts[logical];
            if (text.isEmpty()) continue;
            QRect cell(hh->sectionViewportPosition(logical), 1, hh->sectionSize(logical), w->height() - 1);
            cell.adjust(3, 0, -3, 0);
            p.drawText(cell, Qt::AlignRight | Qt::AlignVCenter,
                       p.fontMetrics().elidedText(text, Qt::ElideLeft, cell.width()));
        }
    }

    Strip *strip_;
    bool laying_ = false;
};

} // namespace

TcxGridDBColumn::~TcxGridDBColumn() {
    if (view_) view_->removeColumn(this);
}

QString TcxGridDBColumn::FooterText() const {
    data::TField *f = Field();
    if (!f || FooterKind == skNone) return {};
    data::TDataSet *ds = f->DataSet();
    int n = ds->RecordCount();
    // Without a format of its own a footer shows the column's amounts as
    // the column does, or as an amount.
    QString fmt = !FooterFormat.isEmpty() ? FooterFormat
                  : !f->DisplayFormat.isEmpty() ? f->DisplayFormat
                                                : QStringLiteral("#,##0.00");
    if (FooterKind == skCount) return data::FormatFloat(FooterFormat.isEmpty() ? QStringLiteral("0") : fmt, n);
    double acc = 0;
    int counted = 0;
    // Sums of amounts are exact: each value as its decimal text in the money
    // type, while every one fits it (four decimals at most).
    data::Currency exact;
    bool isExact = FooterKind == skSum || FooterKind == skAverage;
    for (int r = 0; r < n; ++r) {
        QVariant v = f->ValueAt(r);
        if (v.isNull() || !v.isValid()) continue;
        double x = v.toDouble();
        if (FooterKind == skSum || FooterKind == skAverage) acc += x;
        else if (FooterKind == skMin) acc = counted ? std::min(acc, x) : x;
        else if (FooterKind == skMax) acc = counted ? std::max(acc, x) : x;
        if (isExact) {
            const QString text = v.toString();
            const int dot = int(text.indexOf('.'));
            data::Currency c;
            try {
                isExact = (dot < 0 || text.size() - dot - 1 <= data::Currency::kDecimals) &&
                          data::Currency::TryParse(text, c);
                if (isExact) exact += c;
            } catch (const data::Exception &) {
                isExact = false;   // past the money type's range
            }
        }
        ++counted;
    }
    if (isExact) acc = exact.ToDouble();
    if (FooterKind == skAverage && counted) acc /= counted;
    return data::FormatFloat(fmt, acc);
}

TcxGridDBTableView::TcxGridDBTableView(TComponent *AOwner) : TComponent(AOwner) {}

TcxGridDBTableView::~TcxGridDBTableView() {
    for (TcxGridDBColumn *c : columns_) {
        c->view_ = nullptr;
        c->engine_ = nullptr;
    }
    columns_.clear();
    GridEngine::ColumnsEdited();
    if (grid_) {
        grid_->view_ = nullptr;
        grid_->engine_->setColumnsOf(nullptr);
        grid_->engine_->setSource(nullptr);
    }
}

data::TDataSource *TcxGridDBTableView::DataSource() const { return source_; }
void TcxGridDBTableView::SetDataSource(data::TDataSource *ds) {
    source_ = ds;
    if (grid_) grid_->engine_->setSource(ds);
}

TcxGridDBColumn *TcxGridDBTableView::CreateColumn() {
    auto *c = new TcxGridDBColumn(Owner());
    AddColumn(c);
    return c;
}

void TcxGridDBTableView::AddColumn(TcxGridDBColumn *c) {
    if (c->view_ == this) return;
    if (c->view_) c->view_->removeColumn(c);
    c->view_ = this;
    c->engine_ = grid_ ? grid_->engine_ : nullptr;
    columns_.push_back(c);
    GridEngine::ColumnsEdited();
    if (grid_) grid_->engine_->columnsChanged();
}

void TcxGridDBTableView::removeColumn(TcxGridDBColumn *c) {
    columns_.erase(std::remove(columns_.begin(), columns_.end(), c), columns_.end());
    GridEngine::ColumnsEdited();
    c->view_ = nullptr;
    c->engine_ = nullptr;
    if (grid_) grid_->engine_->columnsChanged();
}

TcxGridDBColumn *TcxGridDBTableView::GetColumnByFieldName(const QString &f) const {
    for (TcxGridDBColumn *c : columns_)
        if (c->FieldName().compare(f, Qt::CaseInsensitive) == 0) return c;
    return nullptr;
}

bool TcxGridDBTableView::MultiSelect() const { return multiSelect_; }
void TcxGridDBTableView::SetMultiSelect(bool m) {
    multiSelect_ = m;
    if (grid_) {
        grid_->engine_->multiSelect = m;
        grid_->engine_->rowSelect = m || !CellSelect;
        grid_->engine_->applyOptions();
    }
}
bool TcxGridDBTableView::Editing() const { return editing_; }
void TcxGridDBTableView::SetEditing(bool e) {
    editing_ = e;
    if (grid_) {
        grid_->engine_->readOnly = !e;
        grid_->engine_->applyOptions();
    }
}

int TcxGridDBTableView::FocusedRowIndex() const {
    if (!grid_) return -1;
    data::TDataSet *ds = grid_->engine_->dataSet();
    return ds && ds->Active() ? ds->RecNo() - 1 : -1;
}
void TcxGridDBTableView::SetFocusedRowIndex(int i) {
    if (!grid_) return;
    data::TDataSet *ds = grid_->engine_->dataSet();
    if (ds && ds->Active()) ds->SetRecNo(i + 1);
}
int TcxGridDBTableView::FocusedColumnIndex() const { return grid_ ? grid_->engine_->selCol : -1; }
void TcxGridDBTableView::SetFocusedColumnIndex(int i) {
    if (grid_) grid_->engine_->setSelectedIndex(i);
}
void TcxGridDBTableView::SelectAll() {
    if (grid_) grid_->engine_->view->selectAll();
}
void TcxGridDBTableView::ClearSelection() {
    if (grid_) grid_->engine_->view->clearSelection();
}
int TcxGridDBTableView::SelectedRowCount() const {
    return grid_ ? int(grid_->engine_->selectedRows().size()) : 0;
}
int TcxGridDBTableView::SelectedRecordIndex(int i) const { return grid_->engine_->selectedRows().at(size_t(i)); }
data::TBookmark TcxGridDBTableView::SelectedBookmark(int i) const {
    return grid_->engine_->bookmarkOf(SelectedRecordIndex(i));
}
int TcxGridDBTableView::RecordCount() const {
    if (!grid_) return 0;
    data::TDataSet *ds = grid_->engine_->dataSet();
    return ds && ds->Active() ? ds->RecordCount() : 0;
}

TcxGrid::TcxGrid(TComponent *AOwner)
    : TCustomControl(AOwner, new FooterTable), engine_(new GridEngine(this, static_cast<QTableView *>(widget_.data()))) {
    widget_->resize(250, 200);
    SetColor(clWindow);
    auto *table = static_cast<FooterTable *>(widget_.data());
    table->footerOn = [this] { return view_ && view_->Footer; };
    // Painted, so it never throws: a summary that cannot be made (a failing
    // calculated field, a list that can no longer be fetched) shows the error.
    table->footerTexts = [this] {
        try {
            return FooterTexts();
        } catch (...) {
            return QStringList{engine_->paintFailed(std::current_exception())};
        }
    };
    engine_->onTitleClick = [this](int c) {
        if (view_ && view_->OnColumnHeaderClick && c >= 0 && c < view_->ColumnCount())
            view_->OnColumnHeaderClick(view_, view_->Columns(c));
    };
    engine_->onCellClick = [this](int c) {
        if (view_ && view_->OnCellClick && c >= 0 && c < view_->ColumnCount()) view_->OnCellClick(view_, view_->Columns(c));
    };
    engine_->onDblClick = [this](int c) {
        if (view_ && view_->OnCellDblClick && c >= 0 && c < view_->ColumnCount())
            view_->OnCellDblClick(view_, view_->Columns(c));
        if (view_ && view_->OnDblClick) view_->OnDblClick(view_);
        DblClick();
    };
    engine_->onFocusedRecordChanged = [this] {
        if (view_ && view_->OnFocusedRecordChanged) view_->OnFocusedRecordChanged(view_);
    };
    engine_->onSelectionChanged = [this] {
        if (view_ && view_->OnSelectionChanged) view_->OnSelectionChanged(view_);
    };
    engine_->onDrawCell = [this](TGridDrawCell &cell) {
        if (view_ && view_->OnCustomDrawCell) view_->OnCustomDrawCell(view_, cell);
    };
}

TcxGrid::~TcxGrid() {
    auto *table = static_cast<FooterTable *>(widget_.data());
    if (table) {
        table->footerOn = nullptr;
        table->footerTexts = nullptr;
    }
    if (view_) {
        view_->grid_ = nullptr;
        for (TcxGridDBColumn *c : view_->columns_) c->engine_ = nullptr;
    }
    delete engine_;
}

void TcxGrid::SetActiveView(TcxGridDBTableView *v) {
    if (view_) {
        view_->grid_ = nullptr;
        for (TcxGridDBColumn *c : view_->columns_) c->engine_ = nullptr;
    }
    view_ = v;
    if (v) {
        v->grid_ = this;
        for (TcxGridDBColumn *c : v->columns_) c->engine_ = engine_;
        engine_->setColumnsOf([v] {
            std::vector<TGridColumnBase *> l;
            for (TcxGridDBColumn *c : v->columns_) l.push_back(c);
            return l;
        });
        engine_->multiSelect = v->multiSelect_;
        engine_->rowSelect = v->multiSelect_ || !v->CellSelect;
        engine_->readOnly = !v->editing_;
        engine_->applyOptions();
        engine_->setSource(v->source_);
        engine_->reset(true);
        // The footer strip follows the view's Footer switch.
        QMetaObject::invokeMethod(engine_->view, "updateGeometries");
    } else {
        engine_->setColumnsOf(nullptr);
        engine_->setSource(nullptr);
    }
}

QTableView *TcxGrid::View() const { return engine_->view; }

QStringList TcxGrid::FooterTexts() const {
    QStringList texts;
    if (!view_ || !view_->Footer) return texts;
    const std::vector<int> shown = engine_->visible();   // a summary may read more rows
    for (int i : shown) texts << view_->Columns(i)->FooterText();
    return texts;
}

void TcxGrid::KeyDown(Word &Key, TShiftState Shift) {
    if (view_ && view_->OnKeyDown) view_->OnKeyDown(view_, Key, Shift);
    if (Key) TCustomControl::KeyDown(Key, Shift);
}

void TcxGrid::KeyPress(char &Key) {
    if (view_ && view_->OnKeyPress) view_->OnKeyPress(view_, Key);
    if (Key) TCustomControl::KeyPress(Key);
}

// ---------------------------------------------------------------- header

namespace {

int GridHeader::bandOf(int logical) const {
    const QString f = fieldOf(logical);
    for (int b = 0; b < bands.size(); ++b)
        for (const QString &c : bands[b].Fields)
            if (c.toUpper() == f) return b;
    return -1;
}

QString GridHeader::fieldOf(int logical) const {
    if (!engine) return {};
    const auto &vis = engine->visible();
    if (logical < 0 || logical >= int(vis.size())) return {};
    return engine->columns()[size_t(vis[size_t(logical)])]->FieldName().toUpper();
}

QList<QPair<int, int>> GridHeader::runs() const {
    QList<QPair<int, int>> r;
    for (int visual = 0; visual < count(); ++visual) {
        const int logical = logicalIndex(visual);
        if (isSectionHidden(logical)) continue;
        const int b = bandOf(logical);
        if (!r.isEmpty() && r.last().first == b) ++r.last().second;
        else r.append({b, 1});
    }
    return r;
}

void GridHeader::applyFilter(int first) {
    auto *table = qobject_cast<QTableView *>(parentWidget());
    if (!table || !engine) return;
    // not filtering and nothing hidden: the rows read stay as they are
    if (!filtering && !anyHidden) return;
    QList<QPair<int, QString>> tests;
    for (int logical = 0; logical < count(); ++logical) {
        const QString t = filtering ? filters.value(fieldOf(logical)) : QString();
        if (!t.isEmpty()) tests.append({logical, t});
    }
    // nothing to filter and nothing hidden: the rows read stay as they are
    if (tests.isEmpty() && !anyHidden) return;
    if (tests.isEmpty()) first = 0;
    anyHidden = !tests.isEmpty();
    QAbstractItemModel *m = table->model();
    for (int row = first; row < m->rowCount(); ++row) {
        bool shown = true;
        for (const auto &[column, text] : tests)
            if (!m->index(row, column).data().toString().contains(text, Qt::CaseInsensitive)) {
                shown = false;
                break;
            }
        if (table->isRowHidden(row) == shown) table->setRowHidden(row, !shown);
    }
}

void GridHeader::askFilter(int logical) {
    const QString field = fieldOf(logical);
    if (field.isEmpty()) return;
    QString text = filters.value(field);
    const QString title = model() ? model()->headerData(logical, Qt::Horizontal).toString() : field;
    if (!Dialogs().Input(QStringLiteral("Filtro"), title, text)) return;
    text = text.trimmed();
    if (text.isEmpty()) filters.remove(field);
    else filters.insert(field, text);
    viewport()->update();
    applyFilter();
}

GridHeader *HeaderOf(TCustomDBGrid *grid) {
    return grid ? dynamic_cast<GridHeader *>(grid->View()->horizontalHeader()) : nullptr;
}

} // namespace

void SetGridBands(TCustomDBGrid *grid, const QList<TGridBand> &bands) {
    GridHeader *h = HeaderOf(grid);
    if (!h) return;
    h->bands = bands;
    h->relayout();
}

QList<QPair<QString, int>> GridBandRuns(TCustomDBGrid *grid) {
    QList<QPair<QString, int>> r;
    GridHeader *h = HeaderOf(grid);
    if (!h || h->bands.isEmpty()) return r;
    for (const auto &[band, count] : h->runs()) r.append({band >= 0 ? h->bands[band].Caption : QString(), count});
    return r;
}

void SetGridFiltering(TCustomDBGrid *grid, bool on) {
    GridHeader *h = HeaderOf(grid);
    if (!h || h->filtering == on) return;
    h->filtering = on;
    if (!on) h->filters.clear();
    h->relayout();
    h->applyFilter();
}

bool GridFiltering(TCustomDBGrid *grid) {
    GridHeader *h = HeaderOf(grid);
    return h && h->filtering;
}

void SetGridColumnFilter(TCustomDBGrid *grid, const QString &fieldName, const QString &text) {
    GridHeader *h = HeaderOf(grid);
    if (!h || !h->filtering) return;
    if (text.trimmed().isEmpty()) h->filters.remove(fieldName.toUpper());
    else h->filters.insert(fieldName.toUpper(), text.trimmed());
    h->viewport()->update();
    h->applyFilter();
}

QString GridColumnFilter(TCustomDBGrid *grid, const QString &fieldName) {
    GridHeader *h = HeaderOf(grid);
    return h ? h->filters.value(fieldName.toUpper()) : QString();
}

QList<int> GridShownRows(TCustomDBGrid *grid) {
    QList<int> r;
    if (GridHeader *h = HeaderOf(grid); h && h->engine && h->engine->emptyPending) return r;   // closed
    QTableView *v = grid->View();
    for (int row = 0; row < v->model()->rowCount(); ++row)
        if (!v->isRowHidden(row)) r.append(row);
    return r;
}

void ClickGridFilterCell(TCustomDBGrid *grid, int visibleIndex) {
    GridHeader *h = HeaderOf(grid);
    if (h && h->filtering) h->askFilter(visibleIndex);
}

} // namespace ui
