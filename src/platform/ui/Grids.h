// Grids over a dataset: the standard data-aware grid (TDBGrid) and the
// grid component's table view (TcxGrid with TcxGridDBTableView). Both are a
// QTableView over a model of the query's rows; the current row follows the
// dataset's current record and the other way round.
#pragma once

#include "platform/data/Data.h"
#include "platform/ui/Controls.h"

class QTableView;

namespace ui {

class GridEngine;

// The title of a field where a screen shows it without a caption of its
// own: the label the screen gave it, else its name as the ERP writes it (the
// server folds unquoted names to lower case: "sequencial_titulo_pagar"
// reads "SEQUENCIAL_TITULO_PAGAR").
QString FieldTitle(const data::TField *f);
QString FieldTitle(const QString &fieldName);

// What both grids' columns say about a column.
class TGridColumnBase {
public:
    virtual ~TGridColumnBase() = default;
    QString FieldName() const { return fieldName_; }
    void SetFieldName(const QString &f);
    QString Caption() const { return caption_; }   // the title given to the column
    // The header shown: the caption, else the field's title.
    QString Title() const;
    void SetCaption(const QString &c);
    bool Visible() const { return visible_; }
    void SetVisible(bool v);
    int Width() const { return width_; }
    void SetWidth(int w);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool r);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment a);
    TColor Color = clWindow;
    data::TField *Field() const;
    int Index() const;   // position among the grid's columns

protected:
    friend class GridEngine;
    friend class TDBGridColumns;
    friend class TCustomDBGrid;
    friend class TcxGridDBTableView;
    friend class TcxGrid;
    GridEngine *engine_ = nullptr;
    void changed();

private:
    QString fieldName_, caption_;
    bool visible_ = true, readOnly_ = false;
    int width_ = 64;
    TAlignment alignment_ = taLeftJustify;
};

// ---------------------------------------------------------------- TDBGrid

class TColumnTitle {
public:
    explicit TColumnTitle(TGridColumnBase *c) : c_(c) {}
    // The field's title while the column has no caption of its own.
    QString Caption() const { return c_->Title(); }
    void SetCaption(const QString &s) { c_->SetCaption(s); }

private:
    TGridColumnBase *c_;
};

class TColumn : public TObject, public TGridColumnBase {
    UI_CLASS(TColumn, TObject)
public:
    TColumnTitle *Title() { return &title_; }

private:
    TColumnTitle title_{this};
};

class TCustomDBGrid;

class TDBGridColumns {
public:
    explicit TDBGridColumns(TCustomDBGrid *g) : grid_(g) {}
    int Count() const;
    TColumn *Items(int i) const;
    TColumn *operator[](int i) const { return Items(i); }
    TColumn *Add();
    void Clear();
    // Columns made from the fields on open (when no column was defined).
    bool State_Default() const;

private:
    TCustomDBGrid *grid_;
};

enum TDBGridOption : unsigned {
    dgEditing = 1, dgAlwaysShowEditor = 2, dgTitles = 4, dgIndicator = 8, dgColumnResize = 16,
    dgColLines = 32, dgRowLines = 64, dgTabs = 128, dgRowSelect = 256,
    dgAlwaysShowSelection = 512, dgConfirmDelete = 1024, dgCancelOnExit = 2048,
    dgMultiSelect = 4096
};

// Selected rows of a multi-select grid, as bookmarks.
class TBookmarkList {
public:
    explicit TBookmarkList(GridEngine *e) : e_(e) {}
    int Count() const;
    data::TBookmark Items(int i) const;
    bool CurrentRowSelected() const;
    void SetCurrentRowSelected(bool s);
    void Clear();

private:
    GridEngine *e_;
};

// The cell being drawn: a handler may change its colours and font.
struct TGridDrawCell {
    int Row = 0;              // 0-based record of the dataset
    int Column = 0;           // index among the grid's columns
    TGridColumnBase *Col = nullptr;
    bool Selected = false;
    bool Focused = false;
    QString Text;
    TColor TextColor = clWindowText;
    TColor BrushColor = clWindow;
    unsigned FontStyle = 0;
    data::TDataSet *DataSet = nullptr;
    // A field's value in the row being drawn.
    QVariant Value(const QString &fieldName) const;
};

class TCustomDBGrid : public TCustomControl {
    UI_CLASS(TCustomDBGrid, TCustomControl)
public:
    ~TCustomDBGrid() override;

    data::TDataSource *DataSource() const;
    void SetDataSource(data::TDataSource *ds);
    TDBGridColumns *Columns() { return &columns_; }
    unsigned Options() const { return options_; }
    void SetOptions(unsigned o);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool r);
    // The column that has the cell cursor.
    int SelectedIndex() const;
    void SetSelectedIndex(int i);
    data::TField *SelectedField() const;
    TColumn *SelectedColumn() const;
    TBookmarkList *SelectedRows() { return &selected_; }
    int FieldCount() const;
    TColor FixedColor = clBtnFace;

    std::function<void(TColumn *Column)> OnTitleClick;
    std::function<void(TColumn *Column)> OnCellClick;
    TNotifyEvent OnColEnter, OnColExit;
    std::function<void(TObject *Sender, TGridDrawCell &Cell)> OnDrawColumnCell;

    QTableView *View() const;
    // What the footer strip under the records shows, per visible column
    // (nothing while the view's footer is off).
    QStringList FooterTexts() const;
    GridEngine *Engine() const { return engine_; }
    bool HandlesDblClick() const override { return true; }

    void KeyDown(Word &Key, TShiftState Shift) override;

protected:
    explicit TCustomDBGrid(TComponent *AOwner);

private:
    friend class TDBGridColumns;
    friend class GridEngine;
    GridEngine *engine_;
    TDBGridColumns columns_{this};
    std::vector<std::unique_ptr<TColumn>> cols_;
    bool defaultColumns_ = true;
    TBookmarkList selected_;
    unsigned options_ = dgEditing | dgTitles | dgIndicator | dgColumnResize | dgColLines |
                        dgRowLines | dgTabs | dgConfirmDelete | dgCancelOnExit;
    bool readOnly_ = false;
};

class TDBGrid : public TCustomDBGrid {
    UI_CLASS(TDBGrid, TCustomDBGrid)
public:
    explicit TDBGrid(TComponent *AOwner) : TCustomDBGrid(AOwner) {}
};

// ---------------------------------------------------------------- TcxGrid

class TcxGridDBTableView;

class TcxDataBinding {
public:
    explicit TcxDataBinding(TGridColumnBase *c) : c_(c) {}
    QString FieldName() const { return c_->FieldName(); }
    void SetFieldName(const QString &f) { c_->SetFieldName(f); }
    data::TField *Field() const { return c_->Field(); }

private:
    TGridColumnBase *c_;
};

enum TcxSummaryKind { skNone, skSum, skMin, skMax, skCount, skAverage };

class TcxGridDBColumn : public TComponent, public TGridColumnBase {
    UI_CLASS(TcxGridDBColumn, TComponent)
public:
    explicit TcxGridDBColumn(TComponent *AOwner) : TComponent(AOwner) {}
    ~TcxGridDBColumn() override;
    TcxDataBinding *DataBinding() { return &binding_; }
    TcxGridDBTableView *GridView() const { return view_; }
    // Footer summary of the column.
    TcxSummaryKind FooterKind = skNone;
    QString FooterFormat;   // "##,###,##0.00"
    QString FooterText() const;
    bool Editing = true;    // Options.Editing
    bool Sorting = true;
    int SortOrder = 0;      // 0 none, 1 ascending, 2 descending

private:
    friend class TcxGridDBTableView;
    TcxDataBinding binding_{this};
    TcxGridDBTableView *view_ = nullptr;
};

class TcxGrid;

class TcxGridDBTableView : public TComponent {
    UI_CLASS(TcxGridDBTableView, TComponent)
public:
    explicit TcxGridDBTableView(TComponent *AOwner);
    ~TcxGridDBTableView() override;

    // DataController.DataSource
    data::TDataSource *DataSource() const;
    void SetDataSource(data::TDataSource *ds);

    int ColumnCount() const { return int(columns_.size()); }
    TcxGridDBColumn *Columns(int i) const { return columns_.at(size_t(i)); }
    TcxGridDBColumn *CreateColumn();   // owned by the view's owner
    void AddColumn(TcxGridDBColumn *c);
    TcxGridDBColumn *GetColumnByFieldName(const QString &f) const;

    // OptionsSelection / OptionsData / OptionsView
    bool MultiSelect() const;
    void SetMultiSelect(bool m);
    bool Editing() const;
    void SetEditing(bool e);   // false: read-only
    bool CellSelect = true;
    bool Footer = false;
    bool GroupByBox = false;

    // Controller
    int FocusedRowIndex() const;
    void SetFocusedRowIndex(int i);
    int FocusedColumnIndex() const;
    void SetFocusedColumnIndex(int i);
    void SelectAll();
    void ClearSelection();
    int SelectedRowCount() const;
    int SelectedRecordIndex(int i) const;   // 0-based dataset record
    data::TBookmark SelectedBookmark(int i) const;
    int RecordCount() const;

    TcxGrid *Grid() const { return grid_; }

    TNotifyEvent OnFocusedRecordChanged;
    TNotifyEvent OnSelectionChanged;
    std::function<void(TObject *Sender, TcxGridDBColumn *Column)> OnCellClick;
    std::function<void(TObject *Sender, TcxGridDBColumn *Column)> OnCellDblClick;
    std::function<void(TObject *Sender, TcxGridDBColumn *Column)> OnColumnHeaderClick;
    std::function<void(TObject *Sender, TGridDrawCell &Cell)> OnCustomDrawCell;
    TKeyPressEvent OnKeyPress;
    TKeyEvent OnKeyDown;
    TNotifyEvent OnDblClick;

private:
    friend class TcxGrid;
    friend class TcxGridDBColumn;
    friend class GridEngine;
    void removeColumn(TcxGridDBColumn *c);
    std::vector<TcxGridDBColumn *> columns_;
    TcxGrid *grid_ = nullptr;
    data::TDataSource *source_ = nullptr;
    bool multiSelect_ = false, editing_ = true;
};

class TcxGrid : public TCustomControl {
    UI_CLASS(TcxGrid, TCustomControl)
public:
    explicit TcxGrid(TComponent *AOwner);
    ~TcxGrid() override;
    TcxGridDBTableView *ActiveView() const { return view_; }
    // The view the grid shows (Levels[0].GridView).
    void SetActiveView(TcxGridDBTableView *v);
    QTableView *View() const;
    // What the footer strip under the records shows, per visible column
    // (nothing while the view's footer is off).
    QStringList FooterTexts() const;
    GridEngine *Engine() const { return engine_; }
    bool HandlesDblClick() const override { return true; }
    void KeyDown(Word &Key, TShiftState Shift) override;
    void KeyPress(char &Key) override;

protected:

private:
    friend class TcxGridDBTableView;
    friend class GridEngine;
    GridEngine *engine_;
    TcxGridDBTableView *view_ = nullptr;
};

} // namespace ui
