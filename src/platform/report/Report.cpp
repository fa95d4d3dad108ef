/*
 * Turns bands of items and a dataset into pages of drawing operations, then draws those pages on a
 * printer, a PDF or another painter. TReport::Prepare builds a Layout, which walks the records,
 * asks each printed band's items for their text and height, breaks pages and lets the items append
 * TROp entries in millimetres. RenderPage replays those entries at a given scale, so drawing reads
 * no dataset itself. Text is measured on one shared high-resolution device, which keeps page
 * breaks independent of the output. ExportToPdf and PrintToPrinter prepare the report first when
 * it isn't prepared yet.
 */
#include "platform/report/Report.h"

#include "platform/data/Data.h"
#include "platform/ui/Dialogs.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressDialog>
#include <QApplication>
#include <QRegularExpression>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <memory>

#include <zint.h>

namespace report {

namespace {

// Layout measures text on a fixed high-resolution device so that pages are the
// same whatever they are drawn on later.
constexpr double kMeasureDpi = 1200.0;

// The image is a mere carrier of a resolution: its 8 by 8 pixels are not drawn on here, but fonts
// and metrics bound to it compute at 1200 dpi. Qt takes dots per metre, so 1200 / 0.0254 rounds to
// 47244.
QImage &MeasureDevice() {
    static QImage img = [] {
        QImage i(8, 8, QImage::Format_ARGB32);
        const int dpm = int(std::lround(kMeasureDpi / 0.0254));
        i.setDotsPerMeterX(dpm);
        i.setDotsPerMeterY(dpm);
        return i;
    }();
    return img;
}

// Measuring pixels per millimetre, about 47.24. Metrics from MeasureDevice are divided by it to
// get millimetres, and widths in millimetres are multiplied by it before Qt wraps text to them.
constexpr double kMeasurePxPerMM = kMeasureDpi / 25.4;

int AlignFlags(TAlignment a) {
    switch (a) {
    case TAlignment::taRightJustify: return Qt::AlignRight;
    case TAlignment::taCenter: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
    }
}

bool IsNumeric(data::TFieldType t) {
    using F = data::TFieldType;
    return t == F::ftInteger || t == F::ftLargeint || t == F::ftFloat || t == F::ftCurrency || t == F::ftBCD;
}

bool IsDate(data::TFieldType t) {
    return t == data::TFieldType::ftDate || t == data::TFieldType::ftDateTime;
}

// Without a mask the field's own display text is used. With one, a null field gives an empty text
// before any formatting, so it does not reach the number or date formatter as a value. A mask on a
// field that is neither number nor date has no effect.
QString FieldText(data::TDataSet *ds, const QString &fieldName, const QString &mask) {
    if (!ds || !ds->Active() || fieldName.isEmpty()) return {};
    data::TField *f = ds->FindField(fieldName);
    if (!f) return {};
    if (mask.isEmpty()) return f->DisplayText();
    if (f->IsNull()) return {};
    if (IsNumeric(f->DataType())) return FormatNumber(mask, f->AsFloat());
    if (IsDate(f->DataType())) return FormatDateTime(mask, f->AsDateTime());
    return f->DisplayText();
}

} // namespace

// The font is not tied to a device yet. Code that measures must rebind it to MeasureDevice, as
// MeasureText does, or the metrics would follow the screen's resolution.
QFont TRFont::ToQFont() const {
    QFont f(Name);
    f.setPointSizeF(Size);
    f.setBold(Bold);
    f.setItalic(Italic);
    f.setUnderline(Underline);
    return f;
}

// Returns the texts as they stood at layout. Page number items appear with that provisional text,
// because RenderPage works out the final one while drawing and does not store it back.
QStringList TRPage::Texts() const {
    QStringList out;
    for (const TROp &op : ops)
        if (op.kind == TROp::Text || op.kind == TROp::RichText) out << op.text;
    return out;
}

// The result is in millimetres. The layout box is 1e7 pixels high, and as wide when not wrapping,
// so the box itself does not limit the text.
QSizeF MeasureText(const QFont &font, const QString &text, double widthMM, bool wordWrap) {
    QFont f(font, &MeasureDevice());
    QFontMetricsF fm(f, &MeasureDevice());
    if (wordWrap && widthMM > 0) {
        QRectF r = fm.boundingRect(QRectF(0, 0, widthMM * kMeasurePxPerMM, 1e7),
                                   Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
        return {r.width() / kMeasurePxPerMM, r.height() / kMeasurePxPerMM};
    }
    QRectF r = fm.boundingRect(QRectF(0, 0, 1e7, 1e7), Qt::AlignLeft | Qt::AlignTop, text);
    // At least one line's height is reported, so an empty text still measures as high as its font.
    return {r.width() / kMeasurePxPerMM, std::max(r.height(), fm.height()) / kMeasurePxPerMM};
}

// ---------------------------------------------------------------- formats

// One formatter for screens and listings: the data layer's.
QString FormatNumber(const QString &mask, double value) { return data::FormatFloat(mask, value); }

QString FormatDateTime(const QString &mask, const QDateTime &value) { return data::FormatDateTime(mask, value); }

// ---------------------------------------------------------------- items

TRItem::TRItem(TRBand *band, const QString &name) : Name(name), band_(band) {}
TRItem::~TRItem() = default;
TReport *TRItem::Report() const { return band_ ? band_->Report() : nullptr; }

// An item's own dataset wins; otherwise the report's is used. The result may be null, also when
// the item has no band, so callers test it before use.
data::TDataSet *TRItem::DataSetOf(data::TDataSet *own) const { return own ? own : (Report() ? Report()->DataSet : nullptr); }

// Gives the field's plain string, unlike FieldText, which uses display text and masks. A null or
// closed dataset, or an unknown field, gives an empty string.
QString TRItem::FieldString(data::TDataSet *own, const QString &field) const {
    data::TDataSet *ds = DataSetOf(own);
    if (!ds || !ds->Active()) return {};
    data::TField *f = ds->FindField(field);
    return f ? f->AsString() : QString();
}

// Layout::measure calls this once for each enabled item of a band and hands the result on to
// place. OnPrint therefore runs once per printing of the item, before its height is known, and
// what is measured is also what is drawn.
QString TRItem::PrintText() {
    QString v = RawText();
    if (OnPrint) OnPrint(this, v);
    return v;
}

namespace {
// Adds one line operation per side that is switched on. It comes after the background in
// EmitBackground, since RenderPage draws operations in list order and a later fill would cover the
// lines.
void EmitFrame(TRPage &page, const TRFrame &f, QRectF r) {
    if (!f.Any()) return;
    auto line = [&](QPointF a, QPointF b) {
        TROp op;
        op.kind = TROp::Shape;
        op.shape = a.y() == b.y() ? TShapeType::qrsHorLine : TShapeType::qrsVertLine;
        // The line becomes a rectangle 0.0002 mm thick, centred on the edge. RenderPage draws such
        // shapes through the rectangle's centre, so the stroke lands exactly on the edge while the
        // rectangle keeps a nonzero size.
        op.rect = op.shape == TShapeType::qrsHorLine ? QRectF(a.x(), a.y() - 0.0001, b.x() - a.x(), 0.0002)
                                                     : QRectF(a.x() - 0.0001, a.y(), 0.0002, b.y() - a.y());
        op.penWidth = f.Width;
        op.color = f.Color;
        page.ops.push_back(op);
    };
    if (f.DrawTop) line(r.topLeft(), r.topRight());
    if (f.DrawBottom) line(r.bottomLeft(), r.bottomRight());
    if (f.DrawLeft) line(r.topLeft(), r.bottomLeft());
    if (f.DrawRight) line(r.topRight(), r.bottomRight());
}

void EmitBackground(TRPage &page, const TRItem &it, QRectF r) {
    if (!it.Transparent) {
        TROp op;
        op.kind = TROp::Shape;
        op.rect = r;
        op.shape = TShapeType::qrsRectangle;
        // Zero width means no outline: RenderPage then uses no pen and the fill alone shows. The
        // visible border comes from EmitFrame.
        op.penWidth = 0;
        op.brush = it.Color;
        page.ops.push_back(op);
    }
    EmitFrame(page, it.Frame, r);
}

// What of a one-line text fits in a width, cut on the side its alignment
// pushes out of the item; the page then holds what it shows, so a PDF's text
// reads as the page looks.
QString FittingText(const QFont &font, const QString &text, double widthMM, TAlignment a) {
    if (text.contains('\n') || MeasureText(font, text).width() <= widthMM) return text;
    const QFont f(font, &MeasureDevice());
    const QFontMetricsF fm(f, &MeasureDevice());
    const double room = widthMM * kMeasurePxPerMM;
    const bool fromRight = a == TAlignment::taRightJustify;
    int lo = 0, hi = int(text.size());   // the longest part that fits has lo characters
    while (lo < hi) {
        // Rounding up is needed for the loop to end. With lo 3 and hi 4, mid is 4, so either lo
        // becomes 4 or hi becomes 3; rounded down, mid would be 3 and lo would stay at 3 for ever.
        const int mid = (lo + hi + 1) / 2;
        const QString part = fromRight ? text.right(mid) : text.left(mid);
        if (fm.horizontalAdvance(part) <= room) lo = mid;
        else hi = mid - 1;
    }
    return fromRight ? text.right(lo) : text.left(lo);
}

// The item's background and frame, then its text in its font and alignment.
void EmitText(TRPage &page, const TRItem &it, const QRectF &r, const QString &input, bool clip) {
    EmitBackground(page, it, r);
    // Cutting is limited to clipped text without wrapping. Wrapped text has to keep its words for
    // the following lines, and unclipped text is meant to run past the box.
    const QString text = clip && !it.Wraps() ? FittingText(it.Font.ToQFont(), input, r.width(), it.Alignment) : input;
    // The background and frame are already in the page, so an empty text still shows its box.
    if (text.isEmpty()) return;
    TROp op;
    op.kind = TROp::Text;
    op.rect = r;
    op.text = text;
    op.font = it.Font.ToQFont();
    op.color = it.Font.Color;
    op.flags = AlignFlags(it.Alignment) | Qt::AlignTop | (it.Wraps() ? Qt::TextWordWrap : 0);
    op.clip = clip;
    page.ops.push_back(op);
}
} // namespace

void TRItem::Emit(TRPage &page, double x, double y, const QString &text, double height) {
    EmitText(page, *this, QRectF(x, y, Width, height), text, true);
}

// An auto-sized label without wrapping grows to fit its text but does not shrink. For a width of
// 20 and a text of 30, right alignment moves the left edge 10 to the left, centring adds 5 on both
// sides, and left alignment extends the right edge by 10. With AutoSize off, the text is cut to
// the width instead.
void TRLabel::Emit(TRPage &page, double x, double y, const QString &text, double height) {
    QRectF r(x, y, Width, height);
    if (AutoSize && !WordWrap) {
        double w = MeasureText(Font.ToQFont(), text).width();
        if (w > Width) {
            if (Alignment == TAlignment::taRightJustify) r.setLeft(r.right() - w);
            else if (Alignment == TAlignment::taCenter) r.adjust(-(w - Width) / 2, 0, (w - Width) / 2, 0);
            else r.setWidth(w);
        }
    }
    EmitText(page, *this, r, text, !AutoSize);
}

QString TRDBText::RawText() {
    return FieldText(DataSetOf(DataSet), DataField, Mask);
}

// Height is the minimum: the item grows when the wrapped text needs more, and a short or empty
// text does not make it smaller. Layout::measure uses the result to stretch the band.
double TRDBText::NeededHeight(const QString &text) const {
    if (!AutoStretch) return Height;
    return std::max(Height, MeasureText(Font.ToQFont(), text, Width, true).height());
}

QString TRMemo::RawText() { return DataField.isEmpty() ? Lines.join('\n') : FieldString(DataSet, DataField); }

// Follows WordWrap, so without it the height depends on the line breaks in the text and not on the
// item's width.
double TRMemo::NeededHeight(const QString &text) const {
    if (!Stretch) return Height;
    return std::max(Height, MeasureText(Font.ToQFont(), text, Width, WordWrap).height());
}

QString TRRichText::RawText() { return DataField.isEmpty() ? Html : FieldString(DataSet, DataField); }

namespace {
// Shared by measuring and drawing, so that both settle on the same font, margin and kind of text.
// Qt gives a document a margin of its own by default; left in, it would narrow the lines and push
// the text away from the item's edge. Text that doesn't look like markup goes in as plain text,
// which keeps its line breaks.
void SetupDocument(QTextDocument &doc, const QString &text, const QFont &font) {
    doc.setDefaultFont(font);
    doc.setDocumentMargin(0);
    if (Qt::mightBeRichText(text)) doc.setHtml(text);
    else doc.setPlainText(text);
}
} // namespace

double TRRichText::NeededHeight(const QString &text) const {
    if (!Stretch) return Height;
    QTextDocument doc;
    // The paint device is set before the size is asked for, so that point sizes turn into pixels
    // at 1200 dpi. The text width below and the height returned are in those same pixels.
    doc.documentLayout()->setPaintDevice(&MeasureDevice());
    SetupDocument(doc, text, QFont(Font.ToQFont(), &MeasureDevice()));
    doc.setTextWidth(Width * kMeasurePxPerMM);
    return std::max(Height, doc.size().height() / kMeasurePxPerMM);
}

void TRRichText::Emit(TRPage &page, double x, double y, const QString &text, double height) {
    QRectF r(x, y, Width, height);
    EmitBackground(page, *this, r);
    if (text.isEmpty()) return;
    TROp op;
    op.kind = TROp::RichText;
    op.rect = r;
    op.text = text;
    op.font = Font.ToQFont();
    page.ops.push_back(op);
}

// A DataField takes the place of Picture altogether. When the dataset is closed, the field is
// missing or null, or its bytes don't decode, the image is empty and only the background and frame
// are emitted; Picture is not used as a fallback.
void TRImage::Emit(TRPage &page, double x, double y, const QString &, double height) {
    QImage img = Picture;
    if (!DataField.isEmpty()) {
        data::TDataSet *ds = DataSetOf(DataSet);
        data::TField *f = ds && ds->Active() ? ds->FindField(DataField) : nullptr;
        img = f && !f->IsNull() ? QImage::fromData(f->AsBytes()) : QImage();
    }
    QRectF r(x, y, Width, height);
    EmitBackground(page, *this, r);
    if (img.isNull()) return;
    TROp op;
    op.kind = TROp::Image;
    op.image = img;
    if (Stretch) {
        op.rect = r;
        op.keepAspect = KeepAspect;
    } else {
        // Natural size at the design resolution, clipped to the item.
        double dpmX = img.dotsPerMeterX() > 0 ? img.dotsPerMeterX() / 1000.0 : 96 / 25.4;
        double dpmY = img.dotsPerMeterY() > 0 ? img.dotsPerMeterY() / 1000.0 : 96 / 25.4;
        // Pixels become millimetres through the image's own resolution. An image that carries none
        // counts as 96 dpi, so 96 pixels come out as 25.4 mm.
        QSizeF s(img.width() / dpmX, img.height() / dpmY);
        QPointF tl = r.topLeft();
        if (Center) tl += QPointF((r.width() - s.width()) / 2, (r.height() - s.height()) / 2);
        op.rect = QRectF(tl, s).intersected(r);
        op.clip = true;
    }
    page.ops.push_back(op);
}

// A shape emits its own geometry alone, without the background and frame steps that the other
// items go through. Its fill is BrushColor, and an invalid colour there leaves it hollow.
void TRShape::Emit(TRPage &page, double x, double y, const QString &, double height) {
    TROp op;
    op.kind = TROp::Shape;
    op.rect = QRectF(x, y, Width, height);
    op.shape = Shape;
    op.penWidth = PenWidth;
    op.color = PenColor;
    op.brush = BrushColor;
    page.ops.push_back(op);
}

QString TRPaintBox::RawText() {
    if (DataField.isEmpty()) return Text;
    return FieldText(DataSetOf(DataSet), DataField, QString());
}

// The callback is stored, not run. RenderPage calls it each time the page is drawn, possibly more
// than once and when the dataset stands on another record, so a painter should rely on the text
// saved here and not on current field values.
void TRPaintBox::Emit(TRPage &page, double x, double y, const QString &text, double height) {
    QRectF r(x, y, Width, height);
    EmitBackground(page, *this, r);
    if (!Painter) return;
    TROp op;
    op.kind = TROp::Custom;
    op.rect = r;
    op.text = text;
    op.painter = Painter;
    page.ops.push_back(op);
}

// Draws the bars across the full width of r, in the painter's own units. Characters other than 0
// to 9 are dropped. If no digits remain, or zint reports an error, nothing is drawn.
void PaintInterleaved2of5(QPainter &p, const QRectF &r, const QString &digitsIn, double wide) {
    QByteArray digits;
    for (QChar c : digitsIn)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) digits += char(c.unicode());
    if (digits.isEmpty()) return;
    // This code encodes digits in pairs, one in the bars and one in the spaces between them, so an
    // odd count gets a leading zero: 123 is drawn as 0123.
    if (digits.size() % 2) digits.prepend('0');
    // zint lays the symbol out in modules (narrow 1, wide 3), bars only, no
    // check digit, text or quiet zone; its runs are then set at the ratio asked.
    std::unique_ptr<zint_symbol, void (*)(zint_symbol *)> s(ZBarcode_Create(), ZBarcode_Delete);
    if (!s) return;
    s->symbology = BARCODE_C25INTER;
    s->show_hrt = 0;
    s->whitespace_width = 0;
    s->border_width = 0;
    if (ZBarcode_Encode(s.get(), reinterpret_cast<const unsigned char *>(digits.constData()), int(digits.size())) >=
            ZINT_ERROR ||
        ZBarcode_Buffer_Vector(s.get(), 0) >= ZINT_ERROR || !s->vector || s->width <= 0)
        return;
    // The vector image has its own scale. Dividing its width by the number of modules gives the
    // size of one module, which turns positions and widths into whole module counts after
    // rounding.
    const double module = double(s->vector->width) / s->width;
    // Runs as (is bar, wide), in order, the spaces being the gaps between bars.
    std::vector<std::pair<int, int>> bars;   // first module, modules
    for (const zint_vector_rect *b = s->vector->rectangles; b; b = b->next)
        bars.push_back({int(std::lround(b->x / module)), int(std::lround(b->width / module))});
    // Spaces are found as gaps between neighbours, which needs the bars in order from left to
    // right. A bar at module 0 of width 1 followed by one at module 4 leaves a gap of 3, recorded
    // as a wide space.
    std::sort(bars.begin(), bars.end());
    std::vector<std::pair<bool, bool>> el;
    int at = 0;
    for (auto &[first, modules] : bars) {
        if (first > at) el.push_back({false, first - at > 1});
        el.push_back({true, modules > 1});
        at = first + modules;
    }
    // The total is counted in narrow elements so the symbol fills r exactly. The two digits 12
    // give 12 narrow and 5 wide elements with start and stop; at a ratio of 3 that is 12 + 15 = 27
    // units, so a width of 54 makes a narrow bar 2 and a wide one 6.
    double units = 0;
    for (auto &[bar, w] : el) units += w ? wide : 1.0;
    if (units <= 0) return;
    const double unit = r.width() / units;
    double x = r.left();
    p.save();
    // Without a pen the bars keep their computed width. An outline would thicken the bars and thin
    // the spaces, which upsets the ratio a scanner reads.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    for (auto &[bar, w] : el) {
        const double width = (w ? wide : 1.0) * unit;
        if (bar) p.drawRect(QRectF(x, r.top(), width, r.height()));
        x += width;
    }
    p.restore();
}

QString TRSysData::RawText() {
    TReport *r = Report();
    if (!r) return Text;
    switch (Data) {
    case TSysDataType::qrsDate: return Text + r->PrintDateTime().toString("dd/MM/yyyy");
    case TSysDataType::qrsTime: return Text + r->PrintDateTime().toString("HH:mm:ss");
    case TSysDataType::qrsDateTime: return Text + r->PrintDateTime().toString("dd/MM/yyyy HH:mm:ss");
    case TSysDataType::qrsDetailNo: return Text + QString::number(r->RecordNumber());
    case TSysDataType::qrsDetailCount: return Text + QString::number(r->RecordCount());
    case TSysDataType::qrsReportTitle: return Text + r->ReportTitle;
    default: return Text + QString::number(r->PageNumber());   // refined when drawn
    }
}

// Emits the text even when empty, because a page number item may get its content only in
// RenderPage.
void TRSysData::Emit(TRPage &page, double x, double y, const QString &text, double height) {
    const bool pageData = Data == TSysDataType::qrsPageNumber || Data == TSysDataType::qrsPageCount ||
                          Data == TSysDataType::qrsPageOfPages;
    QRectF r(x, y, Width, height);
    EmitBackground(page, *this, r);
    TROp op;
    op.kind = TROp::Text;
    op.rect = r;
    op.text = text;
    op.font = Font.ToQFont();
    op.color = Font.Color;
    op.flags = AlignFlags(Alignment) | Qt::AlignTop;
    // Page numbers are settled when every page exists; the prefix is whatever
    // OnPrint left in front of the number.
    if (pageData && !OnPrint) {
        // Marks the operation so that RenderPage composes prefix and number from the final page
        // count. With an OnPrint handler the mark is left out, and the text the item had at layout
        // is what gets drawn.
        op.sysData = int(Data);
        op.prefix = Text;
    }
    page.ops.push_back(op);
}

// Splits an expression into a function and a field. SUM(Q.VALUE) gives agSum and VALUE. Function
// names match in either case. A text that is not one of the known functions, such as a bare
// Q.VALUE, leaves agNone and is read as a field of the current record.
void TRExpr::SetExpression(const QString &expression) {
    QString e = expression.trimmed();
    static const std::pair<const char *, TAggregate> fns[] = {
        {"SUM", TAggregate::agSum}, {"COUNT", TAggregate::agCount}, {"AVERAGE", TAggregate::agAverage},
        {"AVG", TAggregate::agAverage}, {"MIN", TAggregate::agMin}, {"MAX", TAggregate::agMax}};
    Function = TAggregate::agNone;
    DataField = e;
    int open = e.indexOf('(');
    if (open > 0 && e.endsWith(')')) {
        QString fn = e.left(open).trimmed().toUpper();
        for (auto &[name, agg] : fns)
            if (fn == name) Function = agg;
        if (Function != TAggregate::agNone) DataField = e.mid(open + 1, e.size() - open - 2).trimmed();
    }
    // "Q.FIELD" names the dataset by component name: keep the field.
    int dot = DataField.lastIndexOf('.');
    if (dot >= 0) DataField = DataField.mid(dot + 1);
}

// An invalid QVariant in min_ and max_ means no value seen yet. Starting from 0 would give a wrong
// minimum for positive values and a wrong maximum for negative ones.
void TRExpr::Reset() {
    sum_ = 0;
    count_ = 0;
    min_ = max_ = QVariant();
}

// Takes in the dataset's current record. A count goes up for the record itself, whatever its
// fields hold and even without a dataset. The other functions skip nulls, so an average divides by
// the number of non-null values: 10, null and 20 give 30 / 2 = 15.
void TRExpr::Accumulate() {
    if (Function == TAggregate::agNone) return;
    data::TDataSet *ds = DataSetOf(DataSet);
    if (Function == TAggregate::agCount) {
        ++count_;
        return;
    }
    data::TField *f = ds && ds->Active() ? ds->FindField(DataField) : nullptr;
    if (!f || f->IsNull()) return;
    double v = f->AsFloat();
    sum_ += v;
    ++count_;
    if (!min_.isValid() || v < min_.toDouble()) min_ = v;
    if (!max_.isValid() || v > max_.toDouble()) max_ = v;
}

// Aggregates return what has been gathered so far, so the same expression is a running total in a
// detail band and a full one in a footer. An average, minimum or maximum of nothing is an invalid
// value.
QVariant TRExpr::Value() const {
    switch (Function) {
    case TAggregate::agSum: return sum_;
    case TAggregate::agCount: return count_;
    case TAggregate::agAverage: return count_ ? QVariant(sum_ / count_) : QVariant();
    case TAggregate::agMin: return min_;
    case TAggregate::agMax: return max_;
    default: break;
    }
    data::TDataSet *ds = DataSetOf(DataSet);
    data::TField *f = ds && ds->Active() ? ds->FindField(DataField) : nullptr;
    return f ? f->Value() : QVariant();
}

// An invalid or null value prints as empty text; a sum over no records is a valid 0 and prints as
// a formatted zero. Plain fields go back through FieldText so that their display text and mask
// apply, and a count without a mask prints as a whole number.
QString TRExpr::RawText() {
    QVariant v = Value();
    if (!v.isValid() || v.isNull()) return {};
    if (Function == TAggregate::agNone) {
        data::TDataSet *ds = DataSetOf(DataSet);
        return FieldText(ds, DataField, Mask);
    }
    if (Function == TAggregate::agCount && Mask.isEmpty()) return QString::number(v.toInt());
    return FormatNumber(Mask.isEmpty() ? "#,##0.00" : Mask, v.toDouble());
}

// ---------------------------------------------------------------- bands

TRBand::TRBand(TReport *report, TBandType type, const QString &name) : Name(name), BandType(type), report_(report) {}
TRBand::~TRBand() = default;

TRLabel *TRBand::AddLabel(const QString &name, const QString &caption, double left, double top, double width) {
    auto *l = Add<TRLabel>(name);
    l->Caption = caption;
    l->Left = left;
    l->Top = top;
    // A width of zero or less means measuring the caption. That uses the font the label has at
    // this moment, so setting a larger font afterwards does not widen the stored width.
    l->Width = width > 0 ? width : MeasureText(l->Font.ToQFont(), caption).width();
    return l;
}

TRDBText *TRBand::AddDBText(const QString &name, data::TDataSet *ds, const QString &field, double left, double top,
                            double width) {
    auto *t = Add<TRDBText>(name);
    t->DataSet = ds;
    t->DataField = field;
    t->Left = left;
    t->Top = top;
    t->Width = width;
    return t;
}

TRShape *TRBand::AddHorLine(const QString &name, double top, double width, double height) {
    auto *s = Add<TRShape>(name);
    s->Shape = TShapeType::qrsHorLine;
    s->Top = top;
    s->Height = height;
    s->Width = width;
    return s;
}

TRSysData *TRBand::AddSysData(const QString &name, TSysDataType data, double left, double top, double width) {
    auto *s = Add<TRSysData>(name);
    s->Data = data;
    s->Left = left;
    s->Top = top;
    s->Width = width;
    return s;
}

// The band holds its items through smart pointers and gives out raw ones. After this call, a
// pointer to the item kept from Add or FindItem must not be used any more.
void TRBand::Remove(TRItem *item) {
    items_.erase(std::remove_if(items_.begin(), items_.end(), [&](auto &p) { return p.get() == item; }), items_.end());
}

TRItem *TRBand::FindItem(const QString &name) const {
    for (auto &i : items_)
        if (i->Name.compare(name, Qt::CaseInsensitive) == 0) return i.get();
    return nullptr;
}

// A band has at most one child: a second call returns the existing one and ignores the new name.
// The report owns the child like its other bands, while child_ is a plain link that
// Layout::printBand follows after printing the parent. Calling this on the child itself makes a
// longer chain.
TRBand *TRBand::CreateChildBand(const QString &name) {
    if (child_) return child_;
    auto b = std::make_unique<TRBand>(report_, TBandType::rbChild, name);
    b->parent_ = this;
    child_ = b.get();
    report_->bands_.push_back(std::move(b));
    return child_;
}

// Builds one comparable string from the group's fields, which may be separated by plus signs or
// semicolons and prefixed with a dataset name. A change in this string between two records is what
// opens and closes groups in Layout::run.
QVariant TRGroup::KeyValue() const {
    data::TDataSet *ds = DataSet ? DataSet : Report()->DataSet;
    if (!ds || !ds->Active()) return {};
    QStringList parts;
    for (QString f : Expression.split(QRegularExpression("[+;]"), Qt::SkipEmptyParts)) {
        f = f.trimmed();
        int dot = f.lastIndexOf('.');
        if (dot >= 0) f = f.mid(dot + 1);
        data::TField *fld = ds->FindField(f);
        // A null gets a marker of its own, so a null and an empty string count as different keys.
        // An unknown field adds an empty part, which stays the same from record to record and so
        // breaks no group.
        parts << (fld ? (fld->IsNull() ? QStringLiteral("\x01") : fld->AsString()) : QString());
    }
    // The separator keeps neighbouring fields apart: without it, the values 1 and 23 would give
    // the same key as 12 and 3.
    return parts.join(QChar(0x1f));
}

// ---------------------------------------------------------------- report

QSizeF TRPageSetup::PaperMM() const {
    QSizeF s = PaperSize == TPaperSize::Letter ? QSizeF(215.9, 279.4)
             : PaperSize == TPaperSize::Legal  ? QSizeF(215.9, 355.6)
             : PaperSize == TPaperSize::Custom ? CustomSize
                                               : QSizeF(210, 297);
    // Sizes are listed upright, and landscape swaps width and height: A4 becomes 297 by 210. A
    // custom size is swapped in the same way.
    return Orientation == TOrientation::poLandscape ? s.transposed() : s;
}

TReport::TReport() = default;
TReport::~TReport() = default;

// The types in the list exist once per report. Asking again for one returns the existing band
// under the new name, with its items and settings kept. Other types get a new band on each call.
TRBand *TReport::AddBand(TBandType type, const QString &name) {
    static const TBandType once[] = {TBandType::rbTitle, TBandType::rbPageHeader, TBandType::rbColumnHeader,
                                     TBandType::rbDetail, TBandType::rbSummary, TBandType::rbPageFooter};
    if (std::find(std::begin(once), std::end(once), type) != std::end(once)) {
        for (auto &b : bands_)
            if (b->BandType == type) {
                b->Name = name;
                return b.get();
            }
    }
    bands_.push_back(std::make_unique<TRBand>(this, type, name));
    // Pages laid out earlier no longer match the bands, so the next print or export has to prepare
    // again.
    prepared_ = false;
    return bands_.back().get();
}

// The order of adding groups sets their nesting: the first is the outermost. The footer is a band
// of this report kept as a plain pointer; it may be null, and printBand then skips it.
TRGroup *TReport::AddGroup(const QString &name, const QString &expression, TRBand *footer) {
    auto g = std::make_unique<TRGroup>(this, name);
    g->Expression = expression;
    g->FooterBand = footer;
    TRGroup *raw = g.get();
    bands_.push_back(std::move(g));
    prepared_ = false;
    return raw;
}

TRSubDetail *TReport::AddSubDetail(const QString &name, data::TDataSet *ds) {
    auto s = std::make_unique<TRSubDetail>(this, name);
    s->DataSet = ds;
    TRSubDetail *raw = s.get();
    bands_.push_back(std::move(s));
    prepared_ = false;
    return raw;
}

TRBand *TReport::Band(TBandType type) const {
    for (auto &b : bands_)
        if (b->BandType == type) return b.get();
    return nullptr;
}

TRBand *TReport::FindBand(const QString &name) const {
    for (auto &b : bands_)
        if (b->Name.compare(name, Qt::CaseInsensitive) == 0) return b.get();
    return nullptr;
}

TRItem *TReport::FindItem(const QString &name) const {
    for (auto &b : bands_)
        if (TRItem *i = b->FindItem(name)) return i;
    return nullptr;
}

// Width between the side margins, in millimetres. A4 upright with margins of 10 on both sides
// leaves 190.
double TReport::BandWidth() const {
    return Page.PaperMM().width() - Page.LeftMargin - Page.RightMargin;
}

void TReport::Unprepare() {
    pages_.clear();
    prepared_ = false;
}

// The page builder: walks the records and places the bands.
struct Layout {
    // Holds the state of a single preparation. The constructor sorts the report's bands by role
    // once, and after that y, page and bodyOnPage describe where the next band goes. Child bands
    // are not listed by role, since they print through their parent, but their expressions are
    // collected like the others.
    TReport &r;
    std::vector<TRGroup *> groups;
    std::vector<TRSubDetail *> subDetails;
    std::vector<TRExpr *> exprs;
    TRBand *title = nullptr, *pageHeader = nullptr, *columnHeader = nullptr, *detail = nullptr,
           *summary = nullptr, *pageFooter = nullptr;
    TRPage *page = nullptr;
    double y = 0;
    bool bodyOnPage = false;   // a band other than the page's fixed ones printed
    bool inData = false;
    // Runs parallel to groups. An entry is true from the printing of that group's header until its
    // footer has been handled, and newPage reads it to know which headers to repeat.
    std::vector<bool> groupOpen;

    explicit Layout(TReport &rep) : r(rep) {
        std::vector<TRBand *> footers;
        for (auto &b : r.bands_) {
            switch (b->BandType) {
            case TBandType::rbTitle: if (!title) title = b.get(); break;
            case TBandType::rbPageHeader: if (!pageHeader) pageHeader = b.get(); break;
            case TBandType::rbColumnHeader: if (!columnHeader) columnHeader = b.get(); break;
            case TBandType::rbDetail: if (!detail) detail = b.get(); break;
            case TBandType::rbSummary: if (!summary) summary = b.get(); break;
            case TBandType::rbPageFooter: if (!pageFooter) pageFooter = b.get(); break;
            case TBandType::rbGroupHeader: groups.push_back(static_cast<TRGroup *>(b.get())); break;
            case TBandType::rbSubDetail: subDetails.push_back(static_cast<TRSubDetail *>(b.get())); break;
            default: break;
            }
            for (auto &i : b->Items())
                if (auto *e = dynamic_cast<TRExpr *>(i.get())) exprs.push_back(e);
        }
        groupOpen.assign(groups.size(), false);
    }

    QSizeF paper() const { return r.Page.PaperMM(); }
    // The lower limit for body bands. With A4 paper, a bottom margin of 10 and a footer of 15 it
    // is 297 - 10 - 15 = 272. A missing or disabled footer takes no room.
    double footerTop() const {
        double h = pageFooter && pageFooter->Enabled ? pageFooter->Height : 0;
        return paper().height() - r.Page.BottomMargin - h;
    }

    // Texts and height of a band for the current record.
    double measure(TRBand *b, std::vector<QString> &texts) {
        texts.clear();
        double h = b->Height;
        for (auto &it : b->Items()) {
            // Disabled items add an empty text, so that texts keeps the same indexes as Items,
            // which place depends on.
            QString t = it->Enabled ? it->PrintText() : QString();
            texts.push_back(t);
            if (it->Enabled) h = std::max(h, it->Top + it->NeededHeight(t));
        }
        return h;
    }

    // Emits at the given position without looking at y or the page limit; the caller has done
    // that. The band's colour goes in first and its frame last, so the items lie on the fill and
    // under the frame.
    void place(TRBand *b, double atY, double h, const std::vector<QString> &texts) {
        const double x0 = r.Page.LeftMargin;
        if (b->Color.isValid()) {
            TROp op;
            op.kind = TROp::Shape;
            op.rect = QRectF(x0, atY, r.BandWidth(), h);
            op.penWidth = 0;
            op.brush = b->Color;
            page->ops.push_back(op);
        }
        for (size_t k = 0; k < b->Items().size(); ++k) {
            TRItem *it = b->Items()[k].get();
            if (!it->Enabled) continue;
            double ih = it->NeededHeight(texts[k]);
            // Shapes that are lines follow the band when it grows.
            if (auto *s = dynamic_cast<TRShape *>(it); s && s->Shape == TShapeType::qrsVertLine)
                ih = std::max(ih, h - it->Top);
            it->Emit(*page, x0 + it->Left, atY + it->Top, texts[k], ih);
        }
        EmitFrame(*page, b->Frame, QRectF(x0, atY, r.BandWidth(), h));
        // Expressions are cleared after they have been emitted, so the total prints in full and
        // the next one starts from zero. This is how a group footer gets a subtotal for its own
        // group.
        for (auto &it : b->Items())
            if (auto *e = dynamic_cast<TRExpr *>(it.get()); e && e->Enabled && e->ResetAfterPrint) e->Reset();
    }

    // Accepts null, so callers can pass optional bands without a test. A disabled band fires no
    // events, while one refused by BeforePrint still gets AfterPrint with false.
    bool allowed(TRBand *b) {
        if (!b || !b->Enabled) return false;
        bool print = true;
        if (b->BeforePrint) b->BeforePrint(b, print);
        if (!print && b->AfterPrint) b->AfterPrint(b, false);
        return print;
    }

    // Prints a band and its child bands; a band that does not fit goes to a new page.
    void printBand(TRBand *b, bool fixed = false) {
        if (!allowed(b)) return;
        std::vector<QString> texts;
        double h = measure(b, texts);
        if (!fixed) {
            if (b->ForceNewPage && bodyOnPage) newPage();
            // A break needs something on the page already. A band taller than a whole page
            // therefore prints on a fresh page and runs over, instead of asking for new pages
            // without end. The small tolerance keeps a band that fits exactly from being moved by
            // floating point rounding.
            if (y + h > footerTop() + 1e-6 && bodyOnPage) {
                newPage();
                // texts depending on the page (page numbers) are settled when drawn
            }
        }
        place(b, y, h, texts);
        y += h;
        if (!fixed) bodyOnPage = true;
        if (b->AfterPrint) b->AfterPrint(b, true);
        if (b->ChildBand()) printBand(b->ChildBand(), fixed);
    }

    void printFooter() {
        if (!pageFooter || !page) return;
        if (!allowed(pageFooter)) return;
        std::vector<QString> texts;
        double h = measure(pageFooter, texts);
        // The footer goes to its fixed place above the bottom margin, however far down y has come.
        place(pageFooter, footerTop(), h, texts);
        if (pageFooter->AfterPrint) pageFooter->AfterPrint(pageFooter, true);
    }

    // Leaving the footer off the last page depends on Options.LastPageFooter. OnEndPage is called
    // either way, after the footer.
    void endPage(bool last) {
        if (!page) return;
        if (!last || r.Options.LastPageFooter) printFooter();
        if (r.OnEndPage) r.OnEndPage(&r);
    }

    void newPage() {
        if (page) endPage(false);
        r.pages_.push_back(TRPage{paper(), {}});
        // Must be taken again after each push_back, since the vector may move its pages when it
        // grows and a pointer to the old one would dangle.
        page = &r.pages_.back();
        r.pageNumber_ = int(r.pages_.size());
        y = r.Page.TopMargin;
        // Cleared before the headers are printed. They print as fixed bands, which leave it false,
        // so a page holding nothing but headers still counts as empty for ForceNewPage and for the
        // overflow test.
        bodyOnPage = false;
        if (r.OnStartPage) r.OnStartPage(&r);
        // These bands are printed as fixed, which also keeps printBand from calling newPage again
        // from inside newPage.
        if (r.pageNumber_ > 1 || r.Options.FirstPageHeader) printBand(pageHeader, true);
        if (r.pageNumber_ == 1) printBand(title, true);
        printBand(columnHeader, true);
        if (inData)
            for (size_t i = 0; i < groups.size(); ++i)
                if (groupOpen[i] && groups[i]->ReprintOnNewPage) printBand(groups[i], true);
    }

    data::TDataSet *exprSet(TRExpr *e) const { return e->DataSet ? e->DataSet : r.DataSet; }

    // Matching is by dataset pointer, and a null one matches too: in a report fed by OnNeedData,
    // an expression without a dataset still counts its records.
    void accumulate(data::TDataSet *ds) {
        for (TRExpr *e : exprs)
            if (exprSet(e) == ds) e->Accumulate();
    }

    void printSubDetails(TRBand *master) {
        for (TRSubDetail *sd : subDetails) {
            // A sub-detail without a master belongs to the detail band.
            TRBand *m = sd->Master ? sd->Master : detail;
            if (m != master || !sd->Enabled) continue;
            data::TDataSet *ds = sd->DataSet;
            if (ds) {
                if (!ds->Active()) continue;
                ds->First();
                // With no rows, header and footer are left out as well, unless PrintIfEmpty asks
                // for them; then they print with nothing between them.
                if (ds->Eof() && !sd->PrintIfEmpty) continue;
                printBand(sd->HeaderBand);
                while (!ds->Eof()) {
                    accumulate(ds);
                    printBand(sd);
                    ds->Next();
                }
                printBand(sd->FooterBand);
            } else if (sd->OnNeedData) {
                bool more = false;
                sd->OnNeedData(sd, more);
                if (!more && !sd->PrintIfEmpty) continue;
                printBand(sd->HeaderBand);
                while (more) {
                    printBand(sd);
                    // Reset before each call, so a handler that doesn't touch the flag ends the
                    // loop.
                    more = false;
                    sd->OnNeedData(sd, more);
                }
                printBand(sd->FooterBand);
            }
        }
    }

    void printRecord() {
        // The number and the totals are updated before the band prints, so the detail shows its
        // own record number, starting at 1, and running totals that include the current record.
        ++r.recordNumber_;
        accumulate(r.DataSet);
        printBand(detail);
        printSubDetails(detail);
    }

    std::vector<QString> keys() {
        std::vector<QString> k;
        for (TRGroup *g : groups) k.push_back(g->KeyValue().toString());
        return k;
    }

    // Drives the whole layout: it opens the first page, prints group headers, records and group
    // footers, and closes with the summary and the last page.
    void run() {
        data::TDataSet *ds = r.DataSet;
        // Totals live in the expression items, which outlast this layout, so a second preparation
        // would otherwise add to the first one's results.
        for (TRExpr *e : exprs) e->Reset();
        bool hasRows = true;
        if (ds) {
            if (!ds->Active()) ds->Open();
            ds->First();
            hasRows = !ds->Eof();
            r.recordCount_ = ds->RecordCount();
        }
        // Leaves the report without pages, which makes Prepare return false.
        if (!hasRows && !r.PrintIfEmpty) return;
        newPage();
        inData = true;
        const size_t n = groups.size();
        if (ds) {
            // Long listings show how far the layout got.
            std::unique_ptr<QProgressDialog> progress;
            // The progress window needs a widget application; under a plain core application
            // creating a widget would abort the program, so the cast guards it.
            if (r.ShowProgress && r.recordCount_ >= 2000 && qobject_cast<QApplication *>(QCoreApplication::instance())) {
                progress = std::make_unique<QProgressDialog>("Gerando o relatório...", QString(), 0, r.recordCount_);
                progress->setCancelButton(nullptr);
                progress->setWindowModality(Qt::ApplicationModal);
                progress->setMinimumDuration(800);
            }
            std::vector<QString> prev;
            bool first = true;
            while (!ds->Eof()) {
                // Updating a modal progress dialog makes Qt process pending events, so doing it
                // once in 200 records keeps the cost low.
                if (progress && r.recordNumber_ % 200 == 0) progress->setValue(r.recordNumber_);
                std::vector<QString> k = keys();
                // The level is the outermost group whose key changed, and n means none. That group
                // and those inside it get new headers: with keys (A,1) followed by (B,1), level is
                // 0 and the inner header prints again although its own key is the same.
                size_t level = first ? 0 : n;
                for (size_t i = 0; i < n && !first; ++i)
                    if (k[i] != prev[i]) { level = i; break; }
                for (size_t i = level; i < n; ++i) {
                    printBand(groups[i]);   // a new page first when it forces one
                    groupOpen[i] = true;    // reprinted on the pages that follow
                }
                printRecord();
                prev = k;
                first = false;
                // Look at the next record to know which groups end here.
                const int rec = ds->RecNo();
                // Zero closes all groups, which is what the last record needs. Otherwise the next
                // record decides: from (A,1) to (A,2) endLevel becomes 1, so the inner group
                // closes and the outer one stays open.
                size_t endLevel = 0;
                if (rec < ds->RecordCount()) {
                    ds->SetRecNo(rec + 1);
                    std::vector<QString> nk = keys();
                    // The dataset goes back before the footers print, so their fields still show
                    // the last record of the group that ends and not the first of the next.
                    ds->SetRecNo(rec);
                    endLevel = n;
                    for (size_t i = 0; i < n; ++i)
                        if (nk[i] != k[i]) { endLevel = i; break; }
                }
                // Footers print from the innermost group outwards, the reverse of the headers. The
                // decrement happens inside the condition, so the unsigned index reaches 0 without
                // going below it in the body.
                for (size_t i = n; i-- > endLevel;) {
                    printBand(groups[i]->FooterBand);
                    groupOpen[i] = false;
                }
                ds->Next();
            }
        } else if (r.OnNeedData) {
            bool more = false;
            r.OnNeedData(&r, more);
            while (more) {
                printRecord();
                more = false;
                r.OnNeedData(&r, more);
            }
        } else {
            // With neither a dataset nor a handler, the detail band prints once, which suits a
            // report made of fixed content.
            printRecord();
        }
        // From here a page break no longer repeats group headers, so a summary that moves to a new
        // page doesn't appear under a group.
        inData = false;
        printBand(summary);
        endPage(true);
    }
};

// Lays the report out afresh and returns whether it has pages. A refusal by BeforePrint, or an
// exception, leaves it unprepared and without pages. The caller's dataset position is restored
// when the dataset was open and not empty.
bool TReport::Prepare() {
    pages_.clear();
    prepared_ = false;
    pageNumber_ = recordNumber_ = recordCount_ = 0;
    printTime_ = QDateTime::currentDateTime();
    bool go = true;
    if (BeforePrint) BeforePrint(this, go);
    if (!go) return false;
    // Read after BeforePrint, so a handler may still choose the dataset or add bands; Layout
    // collects them below.
    data::TDataSet *ds = DataSet;
    data::TBookmark mark = 0;
    bool restore = false;
    if (ds && ds->Active() && !ds->IsEmpty()) {
        mark = ds->GetBookmark();
        restore = true;
    }
    // Keeps data-bound controls from following the layout through the records, including its
    // look-ahead steps. Both the normal path and the catch block must enable them again.
    if (ds) ds->DisableControls();
    try {
        Layout l(*this);
        l.run();
    } catch (...) {
        if (ds) {
            if (restore && ds->BookmarkValid(mark)) ds->GotoBookmark(mark);
            ds->EnableControls();
        }
        // Drops the pages laid out before the failure, so that a partial report can't be drawn.
        pages_.clear();
        throw;
    }
    if (ds) {
        if (restore && ds->BookmarkValid(mark)) ds->GotoBookmark(mark);
        ds->EnableControls();
    }
    prepared_ = true;
    // Called once prepared_ is set, so a handler can export or print without starting another
    // preparation.
    if (AfterPrint) AfterPrint(this);
    return !pages_.empty();
}

namespace {
// Text is laid out at the measuring resolution and scaled onto the device: at
// every zoom it takes the room it was measured in (a font rendered at a low
// resolution rounds to whole pixels and grows or shrinks by up to a tenth).
// The clip never cuts below one line, so descenders show under a short item.
void DrawMeasuredText(QPainter &p, const QRectF &r, double s, const TROp &op, const QString &text) {
    // Device units per measuring pixel. A 600 dpi device has s of about 23.6, which makes k 0.5.
    const double k = s / kMeasurePxPerMM;
    const double deviceDpi = p.device() ? p.device()->logicalDpiY() : kMeasureDpi;
    QFont f(op.font);
    // The painter turns points into pixels with the device's own resolution, and this factor
    // cancels that. At 600 dpi a 10 point font is set to 20 points, which makes about 167 pixels,
    // the same as 10 points at 1200 dpi; the scale of 0.5 then brings it back to its true size.
    f.setPointSizeF(op.font.pointSizeF() * kMeasureDpi / deviceDpi);
    const QFont measured(op.font, &MeasureDevice());
    const double line = QFontMetricsF(measured, &MeasureDevice()).height();
    p.translate(r.topLeft());
    p.scale(k, k);
    p.setFont(f);
    p.setPen(op.color);
    // The box is given in measuring pixels because the painter is already scaled. The translate
    // and scale stay in effect on return, so the caller has to save and restore the painter around
    // this call.
    const QRectF box(0, 0, r.width() / k, r.height() / k);
    if (op.clip) p.setClipRect(QRectF(0, 0, box.width(), std::max(box.height() + 0.5 * kMeasurePxPerMM, line)));
    // The painter's own clip to the box would cut the line's tails again.
    p.drawText(box, op.flags | Qt::TextDontClip, text);
}
} // namespace

// Index counts from 0, s is device units per millimetre and origin is the page's corner on the
// device. It draws what is already laid out and doesn't prepare the report; an index out of range
// draws nothing.
void TReport::RenderPage(int index, QPainter &p, double s, QPointF origin) const {
    if (index < 0 || index >= PageCount()) return;
    const TRPage &pg = pages_[index];
    auto toDev = [&](const QRectF &r) {
        return QRectF(origin + r.topLeft() * s, r.size() * s);
    };
    for (const TROp &op : pg.ops) {
        QRectF r = toDev(op.rect);
        // Operations change the clip, transform, pen and brush, so each is enclosed in save and
        // restore to keep it from affecting the next.
        p.save();
        switch (op.kind) {
        case TROp::Text: {
            QString text = op.text;
            // A value of 0 or more marks a page number item. The page total is known by now, so
            // the third page of seven prints its prefix followed by 3 de 7.
            if (op.sysData >= 0) {
                const QString num = QString::number(index + 1), count = QString::number(PageCount());
                switch (TSysDataType(op.sysData)) {
                case TSysDataType::qrsPageCount: text = op.prefix + count; break;
                case TSysDataType::qrsPageOfPages: text = op.prefix + num + " de " + count; break;
                default: text = op.prefix + num; break;
                }
            }
            DrawMeasuredText(p, r, s, op, text);
            break;
        }
        case TROp::RichText: {
            QTextDocument doc;
            // The document is laid out again on the real device, so its point sizes and the width
            // in r are in the same units.
            doc.documentLayout()->setPaintDevice(p.device());
            SetupDocument(doc, op.text, QFont(op.font, p.device()));
            doc.setTextWidth(r.width());
            p.translate(r.topLeft());
            doc.drawContents(&p, QRectF(0, 0, r.width(), r.height()));
            break;
        }
        case TROp::Image: {
            QRectF target = r;
            if (op.keepAspect) {
                // Fits the image inside the rectangle and centres the rest: 200 by 100 pixels in a
                // square of 50 becomes 50 by 25, set 12.5 down.
                QSizeF sz = QSizeF(op.image.size()).scaled(r.size(), Qt::KeepAspectRatio);
                target = QRectF(r.topLeft() + QPointF((r.width() - sz.width()) / 2, (r.height() - sz.height()) / 2), sz);
            }
            if (op.clip) p.setClipRect(r);
            p.drawImage(target, op.image);
            break;
        }
        case TROp::Custom:
            if (op.painter) op.painter(p, r, op.text);
            break;
        case TROp::Shape: {
            if (op.penWidth > 0) {
                QPen pen(op.color);
                // Pen widths are in millimetres. At least one device unit is kept, so that thin
                // lines don't fade on a coarse device.
                pen.setWidthF(std::max(op.penWidth * s, 1.0));
                p.setPen(pen);
            } else {
                p.setPen(Qt::NoPen);
            }
            p.setBrush(op.brush.isValid() ? QBrush(op.brush) : Qt::NoBrush);
            switch (op.shape) {
            case TShapeType::qrsHorLine: p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y())); break;
            case TShapeType::qrsVertLine: p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom())); break;
            case TShapeType::qrsCircle: p.drawEllipse(r); break;
            case TShapeType::qrsTopAndBottom:
                p.drawLine(r.topLeft(), r.topRight());
                p.drawLine(r.bottomLeft(), r.bottomRight());
                break;
            case TShapeType::qrsRightAndLeft:
                p.drawLine(r.topLeft(), r.bottomLeft());
                p.drawLine(r.topRight(), r.bottomRight());
                break;
            default: p.drawRect(r); break;
            }
            break;
        }
        }
        p.restore();
    }
}

namespace {
// Margins are zero because the operations already include the report's own margins, measured from
// the corner of the paper; a margin here would be added on top. An exact match keeps a custom size
// from being replaced by a similar standard one.
QPageLayout LayoutOf(const TRPageSetup &ps) {
    QPageSize size = ps.PaperSize == TPaperSize::Custom
                         ? QPageSize(ps.CustomSize, QPageSize::Millimeter, QString(), QPageSize::ExactMatch)
                         : QPageSize(ps.PaperSize == TPaperSize::Letter  ? QPageSize::Letter
                                     : ps.PaperSize == TPaperSize::Legal ? QPageSize::Legal
                                                                         : QPageSize::A4);
    return QPageLayout(size, ps.Orientation == TOrientation::poLandscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}
} // namespace

void TReport::ExportToPdf(const QString &fileName) {
    if (!prepared_) Prepare();
    QPdfWriter w(fileName);
    w.setResolution(600);
    w.setPageLayout(LayoutOf(Page));
    w.setTitle(ReportTitle);
    w.setCreator("VORNA - Sistemas Corporativos");
    QPainter p;
    if (!p.begin(&w)) throw data::Exception("Não foi possível gravar o arquivo \"" + fileName + "\".");
    const double s = w.resolution() / 25.4;
    for (int i = 0; i < PageCount(); ++i) {
        // The writer opens with its first page, so a new one is asked for from the second page on.
        if (i > 0) w.newPage();
        RenderPage(i, p, s);
    }
    if (PageCount() == 0) p.drawText(QPointF(0, 0), QString());
    p.end();
}

// Page numbers count from 1, and zero or less leaves that end open. With 3 pages, a range of 2 to
// 9 prints 2 and 3, while one starting at 5 prints nothing.
void TReport::PrintToPrinter(QPrinter &printer, int fromPage, int toPage) {
    if (!prepared_) Prepare();
    if (PageCount() == 0) return;
    // Puts the origin at the paper's corner and not at the printable area, which is where the
    // positions on the page are measured from.
    printer.setFullPage(true);
    printer.setPageLayout(LayoutOf(Page));
    if (!ReportTitle.isEmpty()) printer.setDocName(ReportTitle);
    int from = fromPage > 0 ? fromPage : 1;
    int to = toPage > 0 ? std::min(toPage, PageCount()) : PageCount();
    if (from > to) return;
    // Copies the print system cannot make itself are printed here.
    int copies = 1;
    if (!printer.supportsMultipleCopies()) {
        copies = std::max(1, printer.copyCount());
        // The printer is left with one copy, since the loop below makes the others. It repeats the
        // whole range, so the copies come out collated: 1, 2, 1, 2.
        printer.setCopyCount(1);
    }
    QPainter p;
    if (!p.begin(&printer)) throw data::Exception("Não foi possível iniciar a impressão.");
    const double s = printer.resolution() / 25.4;
    bool firstPage = true;
    for (int c = 0; c < copies; ++c)
        for (int i = from; i <= to; ++i) {
            if (!firstPage) printer.newPage();
            firstPage = false;
            RenderPage(i - 1, p, s);
        }
    p.end();
}

// Returns a reference, so the way of asking can be replaced for the whole program. The function
// gets the printer to adjust and the page count, and returning false cancels the print.
std::function<bool(QPrinter &, int)> &TReport::PrintDialogHook() {
    static std::function<bool(QPrinter &, int)> hook = [](QPrinter &printer, int pageCount) {
        // Another dialogs service (a test's responder) answers printer and copies.
        if (!dynamic_cast<ui::QtDialogs *>(&ui::Dialogs())) {
            QString name = printer.printerName();
            int copies = printer.copyCount();
            if (!ui::Dialogs().PrintDialog(name, copies)) return false;
            // An empty name keeps the printer that was already chosen.
            if (!name.isEmpty()) printer.setPrinterName(name);
            printer.setCopyCount(std::max(1, copies));
            return true;
        }
        QPrintDialog dlg(&printer);
        dlg.setMinMax(1, std::max(1, pageCount));
        dlg.setFromTo(1, std::max(1, pageCount));
        dlg.setOption(QAbstractPrintDialog::PrintPageRange, true);
        dlg.setOption(QAbstractPrintDialog::PrintCollateCopies, true);
        return dlg.exec() == QDialog::Accepted;
    };
    return hook;
}

void TReport::Print() {
    const QString dev = DeviceType.trimmed().toLower();
    if (dev == "screen") {
        Preview();
        return;
    }
    // Comes before the dialog, which needs the page count for its range.
    if (!prepared_) Prepare();
    if (dev == "pdffile" || dev == "pdf") {
        ExportToPdf(TextFileName);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setCopyCount(std::max(1, Copies));
    // Zeros mean the whole report; they change only when the user picked a page range.
    int from = 0, to = 0;
    if (ShowPrintDialog) {
        if (!PrintDialogHook()(printer, PageCount())) return;
        if (printer.printRange() == QPrinter::PageRange) {
            from = printer.fromPage();
            to = printer.toPage();
        }
    }
    PrintToPrinter(printer, from, to);
}

// A PDF path in the environment variable counts as a printer, matching ImprimeNaEstacao, which
// writes there in preference to an installed printer.
bool HaImpressoraNaEstacao() {
    return !qEnvironmentVariable("ERP_IMPRESSORA_PDF").trimmed().isEmpty() || !QPrinterInfo::availablePrinters().isEmpty();
}

// Prints without asking the user. The PDF path is checked first, so a station with that variable
// set needs no printer; with neither, an exception tells the caller that nothing was printed.
void ImprimeNaEstacao(TReport &report, const QString &nome) {
    const QString pdf = qEnvironmentVariable("ERP_IMPRESSORA_PDF").trimmed();
    if (!pdf.isEmpty()) {
        report.ExportToPdf(pdf);
        return;
    }
    if (QPrinterInfo::availablePrinters().isEmpty())
        throw data::Exception(QStringLiteral("Nenhuma impressora instalada nesta estação."));
    QPrinter impressora(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    impressora.setDocName(nome);
    report.PrintToPrinter(impressora);
}

} // namespace report
