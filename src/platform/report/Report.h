// Banded report engine: the one engine behind the module's listings, receipts,
// slips and page-layout reports. A report is a list of bands (title, page
// header and footer, column header, detail, group header and footer,
// sub-detail, summary, child bands) holding items positioned in millimetres.
// Prepare() lays the pages out once; the pages then go to the preview window,
// a printer or a PDF file through the same painter code.
#pragma once

#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

class QPainter;
class QPrinter;
class QPaintDevice;

namespace data {
class TDataSet;
class TField;
}

namespace report {

class TReport;
class TRBand;
class TRGroup;
class TRSubDetail;

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };
enum class TBandType {
    rbTitle, rbPageHeader, rbColumnHeader, rbDetail, rbGroupHeader, rbGroupFooter,
    rbSubDetail, rbSummary, rbPageFooter, rbChild
};
enum class TOrientation { poPortrait, poLandscape };
enum class TPaperSize { A4, Letter, Legal, Custom };
enum class TShapeType { qrsRectangle, qrsHorLine, qrsVertLine, qrsCircle, qrsTopAndBottom, qrsRightAndLeft };
enum class TSysDataType {
    qrsDate, qrsTime, qrsDateTime, qrsPageNumber, qrsPageCount, qrsPageOfPages,
    qrsDetailNo, qrsDetailCount, qrsReportTitle
};
enum class TAggregate { agNone, agSum, agCount, agAverage, agMin, agMax };

// Design-time pixels (96 per inch) to millimetres, for layouts taken from
// screen sizes (grid column widths, moves given in pixels).
constexpr double PixelsToMM(double px) { return px * 25.4 / 96.0; }

struct TRFont {
    QString Name = "DejaVu Sans";
    double Size = 9;   // points
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    QColor Color = Qt::black;
    QFont ToQFont() const;
};

// Lines around an item or a band.
struct TRFrame {
    bool DrawTop = false, DrawBottom = false, DrawLeft = false, DrawRight = false;
    double Width = 0.2;   // mm
    QColor Color = Qt::black;
    bool Any() const { return DrawTop || DrawBottom || DrawLeft || DrawRight; }
};

// One drawing of a laid-out page, in millimetres from the page's top-left.
struct TROp {
    enum Kind { Text, RichText, Image, Shape, Custom };
    Kind kind = Text;
    QRectF rect;
    QString text;        // text, or HTML for rich text
    QFont font;
    QColor color = Qt::black;
    int flags = 0;       // Qt alignment and wrap flags
    bool clip = false;
    QImage image;
    bool keepAspect = false;
    TShapeType shape = TShapeType::qrsRectangle;
    double penWidth = 0.2;   // mm
    QColor brush;            // invalid: no fill
    // Custom drawings (bar codes...): called with the device rectangle.
    std::function<void(QPainter &painter, const QRectF &deviceRect, const QString &text)> painter;
    // Texts that are known only when every page exists (page count).
    int sysData = -1;
    QString prefix;
};

struct TRPage {
    QSizeF size;              // mm
    std::vector<TROp> ops;
    QStringList Texts() const;   // every text of the page, in drawing order
};

// ---------------------------------------------------------------- items

class TRItem {
public:
    TRItem(TRBand *band, const QString &name);
    virtual ~TRItem();
    TRItem(const TRItem &) = delete;
    TRItem &operator=(const TRItem &) = delete;

    virtual QString ClassName() const = 0;

    QString Name;
    double Left = 0, Top = 0, Width = 25, Height = 5;   // mm within the band
    bool Enabled = true;   // a disabled item is not printed
    int Tag = 0;
    TRFont Font;
    TAlignment Alignment = TAlignment::taLeftJustify;
    bool Transparent = true;
    QColor Color = Qt::white;   // background when not transparent
    bool WordWrap = false;
    TRFrame Frame;
    // The text this item prints for the current record may be changed here.
    std::function<void(TRItem *Sender, QString &Value)> OnPrint;

    TRBand *Band() const { return band_; }
    TReport *Report() const;
    double Right() const { return Left + Width; }

    // What the item prints now (after OnPrint); empty for graphic items.
    virtual QString PrintText();
    // Height it needs for the current record (items that stretch grow).
    virtual double NeededHeight(const QString &text) const { return Height; }
    virtual void Emit(TRPage &page, double x, double y, const QString &text, double height);
    // Whether its text breaks into lines within its width.
    virtual bool Wraps() const { return WordWrap; }

protected:
    TRBand *band_;
    virtual QString RawText() { return {}; }
    // The item's own dataset, or else the report's.
    data::TDataSet *DataSetOf(data::TDataSet *own) const;
    // The whole text of a field at the current record (memos, rich text).
    QString FieldString(data::TDataSet *own, const QString &field) const;
};

class TRLabel : public TRItem {
public:
    using TRItem::TRItem;
    QString ClassName() const override { return "TQRLabel"; }
    QString Caption;
    bool AutoSize = true;   // prints its whole caption beyond Width
protected:
    QString RawText() override { return Caption; }
public:
    void Emit(TRPage &page, double x, double y, const QString &text, double height) override;
};

// The display text of a field of a dataset at the current record.
class TRDBText : public TRItem {
public:
    using TRItem::TRItem;
    QString ClassName() const override { return "TQRDBText"; }
    data::TDataSet *DataSet = nullptr;
    QString DataField;
    QString Mask;          // number/date format; empty: the field's display text
    bool AutoStretch = false;   // grows downwards with word wrap (memo fields)
    double NeededHeight(const QString &text) const override;
    bool Wraps() const override { return WordWrap || AutoStretch; }
protected:
    QString RawText() override;
};

// Lines of text (or a memo field) that grow downwards when Stretch is set.
class TRMemo : public TRItem {
public:
    TRMemo(TRBand *band, const QString &name) : TRItem(band, name) { WordWrap = true; }
    QString ClassName() const override { return "TQRMemo"; }
    QStringList Lines;
    data::TDataSet *DataSet = nullptr;   // with DataField: the field's text
    QString DataField;
    bool Stretch = true;
    double NeededHeight(const QString &text) const override;
protected:
    QString RawText() override;
};

// Formatted text (HTML or plain) that grows with its contents when Stretch.
class TRRichText : public TRItem {
public:
    using TRItem::TRItem;
    QString ClassName() const override { return "TQRRichText"; }
    QString Html;
    data::TDataSet *DataSet = nullptr;
    QString DataField;
    bool Stretch = true;
    double NeededHeight(const QString &text) const override;
    void Emit(TRPage &page, double x, double y, const QString &text, double height) override;
protected:
    QString RawText() override;
};

class TRImage : public TRItem {
public:
    using TRItem::TRItem;
    QString ClassName() const override { return "TQRImage"; }
    QImage Picture;
    data::TDataSet *DataSet = nullptr;   // with DataField: a BLOB holding an image
    QString DataField;
    bool Stretch = false;
    bool Center = false;
    bool KeepAspect = true;
    void Emit(TRPage &page, double x, double y, const QString &text, double height) override;
};

class TRShape : public TRItem {
public:
    using TRItem::TRItem;
    QString ClassName() const override { return "TQRShape"; }
    TShapeType Shape = TShapeType::qrsRectangle;
    double PenWidth = 0.2;   // mm
    QColor PenColor = Qt::black;
    QColor BrushColor;       // invalid: no fill
    void Emit(TRPage &page, double x, double y, const QString &text, double height) override;
};

class TRSysData : public TRItem {
public:
    using TRItem::TRItem;
    QString ClassName() const override { return "TQRSysData"; }
    TSysDataType Data = TSysDataType::qrsDateTime;
    QString Text;   // printed before the value
    void Emit(TRPage &page, double x, double y, const QString &text, double height) override;
protected:
    QString RawText() override;
};

// A drawing of the screen's own (bar codes, marks) from a text: the field's
// value at the current record, or Text.
class TRPaintBox : public TRItem {
public:
    using TRItem::TRItem;
    QString ClassName() const override { return "TQRPaintBox"; }
    data::TDataSet *DataSet = nullptr;
    QString DataField;
    QString Text;
    std::function<void(QPainter &painter, const QRectF &deviceRect, const QString &text)> Painter;
    void Emit(TRPage &page, double x, double y, const QString &text, double height) override;
protected:
    QString RawText() override;
};

// The bars of an Interleaved 2 of 5 code (the bank slips' bar code): narrow
// and wide bars and spaces at the given ratio, with start and stop marks,
// filling the rectangle's width. Digits only; an odd count gets a leading zero.
// zint lays out the symbol (no check digit, text or quiet zone).
void PaintInterleaved2of5(QPainter &painter, const QRectF &deviceRect, const QString &digits, double wideRatio = 3.0);

// A value computed over the records printed: SUM, COUNT, AVERAGE, MIN, MAX
// of a field, or the field itself. Expression accepts "SUM(FIELD)" and the
// like; totals restart after they print when ResetAfterPrint is set.
class TRExpr : public TRItem {
public:
    using TRItem::TRItem;
    QString ClassName() const override { return "TQRExpr"; }
    data::TDataSet *DataSet = nullptr;   // default: the report's
    TAggregate Function = TAggregate::agNone;
    QString DataField;
    QString Mask;
    bool ResetAfterPrint = false;
    void SetExpression(const QString &expression);   // fills Function/DataField
    void Reset();
    void Accumulate();
    QVariant Value() const;
protected:
    QString RawText() override;
private:
    double sum_ = 0;
    int count_ = 0;
    QVariant min_, max_;
};

// ---------------------------------------------------------------- bands

class TRBand {
public:
    TRBand(TReport *report, TBandType type, const QString &name);
    virtual ~TRBand();
    TRBand(const TRBand &) = delete;
    TRBand &operator=(const TRBand &) = delete;

    QString Name;
    TBandType BandType;
    double Height = 8;   // mm
    bool Enabled = true;
    bool ForceNewPage = false;
    QColor Color;        // invalid: transparent
    TRFrame Frame;
    // Decide at print time whether the band prints.
    std::function<void(TRBand *Sender, bool &PrintBand)> BeforePrint;
    std::function<void(TRBand *Sender, bool BandPrinted)> AfterPrint;

    TReport *Report() const { return report_; }

    // Items, in creation order.
    template <class T> T *Add(const QString &name) {
        auto p = std::make_unique<T>(this, name);
        T *raw = p.get();
        items_.push_back(std::move(p));
        return raw;
    }
    TRLabel *AddLabel(const QString &name, const QString &caption, double left, double top, double width = 0);
    TRDBText *AddDBText(const QString &name, data::TDataSet *ds, const QString &field, double left, double top, double width);
    // A horizontal line across `width` mm at `top`.
    TRShape *AddHorLine(const QString &name, double top, double width, double height = 2);
    TRSysData *AddSysData(const QString &name, TSysDataType data, double left, double top, double width);
    void Remove(TRItem *item);
    const std::vector<std::unique_ptr<TRItem>> &Items() const { return items_; }
    TRItem *FindItem(const QString &name) const;

    // A child band prints right after this one (created on demand).
    TRBand *ChildBand() const { return child_; }
    TRBand *CreateChildBand(const QString &name);
    TRBand *ParentBand() const { return parent_; }

private:
    TReport *report_;
    std::vector<std::unique_ptr<TRItem>> items_;
    TRBand *child_ = nullptr;
    TRBand *parent_ = nullptr;
    friend class TReport;
};

// A group header: printed when the value of Expression (one or more field
// names joined with "+" or ";") changes; its FooterBand prints after the last
// record of the group.
class TRGroup : public TRBand {
public:
    TRGroup(TReport *report, const QString &name) : TRBand(report, TBandType::rbGroupHeader, name) {}
    QString Expression;
    TRBand *FooterBand = nullptr;
    bool ReprintOnNewPage = false;
    data::TDataSet *DataSet = nullptr;   // default: the report's
    QVariant KeyValue() const;
};

// Rows of a second dataset printed after each master record (master/detail).
// With PrintIfEmpty its header and footer print even without rows.
class TRSubDetail : public TRBand {
public:
    TRSubDetail(TReport *report, const QString &name) : TRBand(report, TBandType::rbSubDetail, name) {}
    data::TDataSet *DataSet = nullptr;
    TRBand *Master = nullptr;    // the band after which it prints (default: the detail)
    TRBand *HeaderBand = nullptr;
    TRBand *FooterBand = nullptr;
    bool PrintIfEmpty = true;
    // Rows for a sub-detail without a dataset.
    std::function<void(TRSubDetail *Sender, bool &MoreData)> OnNeedData;
};

// ---------------------------------------------------------------- report

struct TRPageSetup {
    TPaperSize PaperSize = TPaperSize::A4;
    TOrientation Orientation = TOrientation::poPortrait;
    double LeftMargin = 10, RightMargin = 10, TopMargin = 10, BottomMargin = 10;   // mm
    QSizeF CustomSize{210, 297};   // mm, portrait, for TPaperSize::Custom (slips, cheques)
    QSizeF PaperMM() const;   // in the orientation
};

struct TROptions {
    bool FirstPageHeader = true;
    bool LastPageFooter = true;
};

class TReport {
public:
    TReport();
    virtual ~TReport();
    TReport(const TReport &) = delete;
    TReport &operator=(const TReport &) = delete;

    QString Name;
    QString ReportTitle;
    data::TDataSet *DataSet = nullptr;
    TRPageSetup Page;
    TROptions Options;
    bool PrintIfEmpty = true;   // print the fixed bands even without records
    bool ShowProgress = true;
    // Output device of Print(): "Printer", "PDFFile" (to TextFileName) or
    // "Screen" (the preview); a print dialog first when ShowPrintDialog.
    QString DeviceType = "Printer";
    QString TextFileName;
    bool ShowPrintDialog = true;
    int Copies = 1;

    std::function<void(TReport *Sender, bool &PrintReport)> BeforePrint;
    std::function<void(TReport *Sender)> AfterPrint;
    std::function<void(TReport *Sender)> OnStartPage;
    std::function<void(TReport *Sender)> OnEndPage;
    // Records for a report without a dataset: set MoreData while rows remain.
    std::function<void(TReport *Sender, bool &MoreData)> OnNeedData;

    // Bands. A band of a kind that exists once (title, page header...) is
    // replaced by a second call with the same kind.
    TRBand *AddBand(TBandType type, const QString &name);
    TRGroup *AddGroup(const QString &name, const QString &expression, TRBand *footer = nullptr);
    TRSubDetail *AddSubDetail(const QString &name, data::TDataSet *ds);
    TRBand *Band(TBandType type) const;   // first band of that kind
    const std::vector<std::unique_ptr<TRBand>> &Bands() const { return bands_; }
    TRBand *FindBand(const QString &name) const;
    TRItem *FindItem(const QString &name) const;
    // Width of the printable area of the page (mm).
    double BandWidth() const;

    // Layout. Prepare() builds the pages; it returns false when BeforePrint
    // refused or there was nothing to print (PrintIfEmpty off, no records).
    bool Prepare();
    bool Prepared() const { return prepared_; }
    void Unprepare();
    int PageCount() const { return int(pages_.size()); }
    const TRPage &Pages(int index) const { return pages_[index]; }
    // While laying out: the page being built (1-based) and the record number.
    int PageNumber() const { return pageNumber_; }
    int RecordNumber() const { return recordNumber_; }
    int RecordCount() const { return recordCount_; }
    QDateTime PrintDateTime() const { return printTime_; }

    // Output (prepares when needed).
    void RenderPage(int index, QPainter &painter, double dotsPerMM, QPointF origin = {}) const;
    // Writes the pages to a PDF file; throws data::Exception on failure.
    void ExportToPdf(const QString &fileName);
    // Pages fromPage..toPage (1-based, 0 = all) to a configured printer.
    void PrintToPrinter(QPrinter &printer, int fromPage = 0, int toPage = 0);
    // By DeviceType: printer (with Qt's print dialog when ShowPrintDialog),
    // PDF file or preview.
    void Print();
    // The engine's own preview window (modal), zoomed to the whole page.
    void Preview();

    // The print dialog: lets the user choose printer, page range and copies.
    // Returns false when cancelled. Replaceable (tests, the dialog service).
    static std::function<bool(QPrinter &printer, int pageCount)> &PrintDialogHook();

private:
    friend class TRItem;
    friend struct Layout;
    friend class TRBand;
    std::vector<std::unique_ptr<TRBand>> bands_;
    std::vector<TRPage> pages_;
    bool prepared_ = false;
    int pageNumber_ = 0;
    int recordNumber_ = 0;
    int recordCount_ = 0;
    QDateTime printTime_;
};

// The workstation's printer for a print without a window: the PDF file of
// ERP_IMPRESSORA_PDF when set, otherwise the default printer. HaImpressora is
// false when there is neither; ImprimeNaEstacao then raises (the name is the
// print job's).
bool HaImpressoraNaEstacao();
void ImprimeNaEstacao(TReport &report, const QString &nome);

// Number and date formats of the listings: "#,##0.00", "##,###,##0.00",
// "0000", "dd/mm/yyyy", "dd/mm/yyyy hh:nn:ss" with Brazilian separators; the
// same as the screens' data::FormatFloat and data::FormatDateTime.
QString FormatNumber(const QString &mask, double value);
QString FormatDateTime(const QString &mask, const QDateTime &value);
// Text height and width of a font (mm), for layouts built at run time.
QSizeF MeasureText(const QFont &font, const QString &text, double widthMM = 0, bool wordWrap = false);

// Vocabularies of the two report tools the screens were written with.
using TQuickRep = TReport;
using TQRBand = TRBand;
using TQRChildBand = TRBand;
using TQRGroup = TRGroup;
using TQRSubDetail = TRSubDetail;
using TQRLabel = TRLabel;
using TQRDBText = TRDBText;
using TQRMemo = TRMemo;
using TQRRichText = TRRichText;
using TQRImage = TRImage;
using TQRShape = TRShape;
using TQRSysData = TRSysData;
using TQRExpr = TRExpr;
using TQRPaintBox = TRPaintBox;
using TppReport = TReport;
using TppLabel = TRLabel;
using TppDBText = TRDBText;
using TppDBMemo = TRMemo;
using TppShape = TRShape;
using TppImage = TRImage;
using TppSystemVariable = TRSysData;

} // namespace report
