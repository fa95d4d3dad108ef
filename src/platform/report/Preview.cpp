/*
 * Shows a report one page at a time as a picture in a scroll area, and puts that viewer in a
 * window with a toolbar, a page box and a zoom list. The viewer's state is the report, the page
 * and the zoom; changes to it end in render(), which draws the whole page anew. It tells the
 * window of page and status changes through two callbacks, which must be set before SetReport for
 * the first page to be announced. Viewer and window keep a bare pointer to the report, which has
 * to outlive them. TReport::Preview creates the window, runs it modally and frees it.
 */
#include "platform/report/Preview.h"

#include "platform/data/Data.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace report {

namespace {
constexpr int kStep = 20;   // pixels per scroll step

// The fallback also covers a reported resolution of zero, since zoomFactor divides by this value.
double ScreenDpi() {
    QScreen *s = QGuiApplication::primaryScreen();
    double dpi = s ? s->logicalDotsPerInch() : 96.0;
    return dpi > 0 ? dpi : 96.0;
}
} // namespace

TReportViewer::TReportViewer(QWidget *parent) : QScrollArea(parent), pageLabel_(new QLabel) {
    setObjectName("ppViewer1");
    pageLabel_->setAlignment(Qt::AlignCenter);
    pageLabel_->setAutoFillBackground(false);
    // The scroll area takes ownership of the label here, so nothing else deletes it.
    setWidget(pageLabel_);
    setWidgetResizable(true);
    setAlignment(Qt::AlignCenter);
    setFocusPolicy(Qt::StrongFocus);
    // ScrollSteps multiplies by this step, so the ten steps of a page key move 200 pixels.
    verticalScrollBar()->setSingleStep(kStep);
    horizontalScrollBar()->setSingleStep(kStep);
}

// Starts again at page 1, or at 0 for a report without pages; a null report clears the picture.
// Pages already prepared are used as they are, which is why Refresh drops them first.
void TReportViewer::SetReport(TReport *report) {
    report_ = report;
    page_ = 0;
    if (report_) {
        setStatus("Gerando o relatório...");
        if (!report_->Prepared()) report_->Prepare();
        page_ = report_->PageCount() > 0 ? 1 : 0;
        setStatus(QString("%1 página(s)").arg(report_->PageCount()));
    }
    render();
    if (OnPageChange) OnPageChange(this);
}

void TReportViewer::Refresh() {
    if (!report_) return;
    report_->Unprepare();
    // SetReport goes back to page 1, so the page is kept aside. GotoPage clamps it: page 7 of a
    // report that now has 5 pages becomes page 5.
    int keep = page_;
    SetReport(report_);
    if (keep > 1) GotoPage(keep);
}

void TReportViewer::SetZoomSetting(TZoomSetting z) {
    zoomSetting_ = z;
    render();
}

void TReportViewer::SetZoomPercentage(int percent) {
    zoomSetting_ = TZoomSetting::zsPercentage;
    // Values out of range are pulled in rather than refused: 1000 becomes 800.
    percent_ = std::clamp(percent, 5, 800);
    render();
}

int TReportViewer::PageCount() const { return report_ ? report_->PageCount() : 0; }

// A factor of 1.0 is the paper's size at the screen's logical resolution. At 96 dots per inch a
// page 210 mm wide takes about 794 pixels, so a viewport of 1016 less the margin of 16 gives a
// page-width factor of about 1.26.
double TReportViewer::zoomFactor() const {
    if (!report_ || page_ == 0) return 1.0;
    const QSizeF mm = report_->Pages(page_ - 1).size;
    const double pxPerMM = ScreenDpi() / 25.4;
    const QSize vp = viewport()->size();
    const int margin = 16;
    switch (zoomSetting_) {
    case TZoomSetting::zsPageWidth:
        // The lower bound keeps the factor positive when the viewport is narrower than the margin.
        return std::max(0.05, (vp.width() - margin) / (mm.width() * pxPerMM));
    case TZoomSetting::zsWholePage:
        // The smaller of the two ratios, so that neither side of the page passes the viewport.
        return std::max(0.05, std::min((vp.width() - margin) / (mm.width() * pxPerMM),
                                       (vp.height() - margin) / (mm.height() * pxPerMM)));
    case TZoomSetting::zs100Percent: return 1.0;
    default: return percent_ / 100.0;
    }
}

int TReportViewer::ZoomPercentage() const { return int(std::lround(zoomFactor() * 100)); }

void TReportViewer::render() {
    if (!report_ || page_ == 0) {
        // The old picture goes too, so that PageImage does not return a page that is no longer
        // shown.
        image_ = QImage();
        pageLabel_->setPixmap(QPixmap());
        return;
    }
    const QSizeF mm = report_->Pages(page_ - 1).size;
    const double dpi = ScreenDpi() * zoomFactor();
    // Pixels per millimetre. At 96 dots per inch and 50% this is about 1.89, which makes a page of
    // 210 by 297 mm 397 by 562 pixels, both sides rounded up so that the edge is not cut.
    const double s = dpi / 25.4;
    QImage img(QSize(int(std::ceil(mm.width() * s)), int(std::ceil(mm.height() * s))), QImage::Format_ARGB32);
    // A painter turns point sizes into pixels by the resolution of its image, so the zoomed one
    // must be set before painting starts. The divisor is the length of an inch in metres.
    const int dpm = int(std::lround(dpi / 0.0254));
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    img.fill(Qt::white);
    {
        // The block closes the painter before the image is copied below.
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        report_->RenderPage(page_ - 1, p, s);
    }
    image_ = img;
    // The pixels are the same; only the stated resolution differs. Setting it detaches the copy,
    // so image_ keeps the zoomed one.
    QImage shown = img;
    shown.setDotsPerMeterX(int(std::lround(ScreenDpi() / 0.0254)));
    shown.setDotsPerMeterY(int(std::lround(ScreenDpi() / 0.0254)));
    pageLabel_->setPixmap(QPixmap::fromImage(shown));
    pageLabel_->adjustSize();
}

void TReportViewer::setStatus(const QString &s) {
    status_ = s;
    if (OnStatusChange) OnStatusChange(this);
}

void TReportViewer::GotoPage(int page) {
    const int n = PageCount();
    if (n == 0) return;
    // PriorPage on the first page asks for 0 and NextPage on the last for one too many; both are
    // clamped to the current page and end at the next test, without drawing or callbacks.
    page = std::clamp(page, 1, n);
    if (page == page_) return;
    page_ = page;
    render();
    setStatus(QString("Página %1 de %2").arg(page_).arg(n));
    if (OnPageChange) OnPageChange(this);
}

// The scroll bars clamp the value themselves, so a step past the edge stops there.
void TReportViewer::ScrollSteps(int vertical, int horizontal) {
    verticalScrollBar()->setValue(verticalScrollBar()->value() + vertical * verticalScrollBar()->singleStep());
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + horizontal * horizontalScrollBar()->singleStep());
}

void TReportViewer::ScrollToTop() { verticalScrollBar()->setValue(verticalScrollBar()->minimum()); }
void TReportViewer::ScrollToBottom() { verticalScrollBar()->setValue(verticalScrollBar()->maximum()); }
// A page that fits the viewport has equal minimum and maximum, so it is at the top and at the
// bottom at once and the page keys turn it directly.
bool TReportViewer::AtTop() const { return verticalScrollBar()->value() <= verticalScrollBar()->minimum(); }
bool TReportViewer::AtBottom() const { return verticalScrollBar()->value() >= verticalScrollBar()->maximum(); }

bool TReportViewer::HandlePageKey(int key, Qt::KeyboardModifiers mods) {
    // Only these three modifiers are compared, so the keypad flag does not stop Ctrl+Home from the
    // keypad.
    const bool ctrlOnly = (mods & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier)) == Qt::ControlModifier;
    switch (key) {
    // Going back lands at the foot of the previous page, so that reading upwards continues. At the
    // top of page 1 nothing moves, but the key still counts as handled.
    case Qt::Key_PageUp:
        if (AtTop()) {
            if (page_ > 1) {
                PriorPage();
                ScrollToBottom();
            }
        } else {
            ScrollSteps(-10);
        }
        return true;
    case Qt::Key_PageDown:
        if (AtBottom()) {
            if (page_ < PageCount()) {
                NextPage();
                ScrollToTop();
            }
        } else {
            ScrollSteps(10);
        }
        return true;
    case Qt::Key_Home:
        if (ctrlOnly) FirstPage();
        else ScrollToTop();
        return true;
    case Qt::Key_End:
        if (ctrlOnly) LastPage();
        else ScrollToBottom();
        return true;
    case Qt::Key_Up: ScrollSteps(-1); return true;
    case Qt::Key_Down: ScrollSteps(1); return true;
    case Qt::Key_Left: ScrollSteps(0, -1); return true;
    case Qt::Key_Right: ScrollSteps(0, 1); return true;
    default: return false;
    }
}

// Translates the key and its modifiers and leaves the work to the other overload, so both paths
// behave alike. Keys not listed pass through with their value unchanged.
void TReportViewer::HandlePageKey(ui::Word &Key, ui::TShiftState Shift) {
    switch (Key) {
    case ui::VK_PRIOR: case ui::VK_NEXT: case ui::VK_HOME: case ui::VK_END:
    case ui::VK_UP: case ui::VK_DOWN: case ui::VK_LEFT: case ui::VK_RIGHT: {
        Qt::KeyboardModifiers mods;
        if (Shift.Contains(ui::ssCtrl)) mods |= Qt::ControlModifier;
        if (Shift.Contains(ui::ssShift)) mods |= Qt::ShiftModifier;
        if (Shift.Contains(ui::ssAlt)) mods |= Qt::AltModifier;
        if (HandlePageKey(ui::QtKeyOf(Key), mods)) Key = 0;
        break;
    }
    default: break;
    }
}

// SetZoomItem depends on this order: three fixed modes first, then percentages written as a number
// and a single sign.
QStringList TReportViewer::ZoomItems() {
    return {"Largura da Página", "Página Inteira", "Tamanho Normal", "10%", "25%", "50%", "75%", "100%", "150%"};
}

// From the fourth item on, the zoom is read from the text itself: "25%" loses its last character
// and gives 25. An index of -1 or past the end changes nothing.
void TReportViewer::SetZoomItem(int index) {
    const QStringList items = ZoomItems();
    if (index == 0) SetZoomSetting(TZoomSetting::zsPageWidth);
    else if (index == 1) SetZoomSetting(TZoomSetting::zsWholePage);
    else if (index == 2) SetZoomSetting(TZoomSetting::zs100Percent);
    else if (index > 2 && index < items.size()) SetZoomPercentage(items[index].chopped(1).toInt());
}

void TReportViewer::keyPressEvent(QKeyEvent *e) {
    if (HandlePageKey(e->key(), e->modifiers())) e->accept();
    else QScrollArea::keyPressEvent(e);
}

void TReportViewer::resizeEvent(QResizeEvent *e) {
    QScrollArea::resizeEvent(e);
    // Only these two modes depend on the viewport's size; in the others the picture stays valid.
    // The base class runs first.
    if (zoomSetting_ == TZoomSetting::zsPageWidth || zoomSetting_ == TZoomSetting::zsWholePage) render();
}

void TReportViewer::Print() {
    if (!report_) return;
    // The report's device is switched only while printing and put back on both ways out; an
    // exception still reaches the caller.
    const QString keep = report_->DeviceType;
    report_->DeviceType = "Printer";
    try {
        report_->Print();
    } catch (...) {
        report_->DeviceType = keep;
        throw;
    }
    report_->DeviceType = keep;
}

// ---------------------------------------------------------------- preview window

TRViewerControl::TRViewerControl(ui::TComponent *AOwner) : ui::TWinControl(AOwner, new TReportViewer) {}
// The cast holds because the constructor gives the control a TReportViewer as its widget.
TReportViewer *TRViewerControl::Viewer() const { return static_cast<TReportViewer *>(Widget()); }

TReportPreview::TReportPreview(TReport *report, ui::TComponent *AOwner) : ui::TForm(AOwner), report_(report) {
    SetName("QRPreview");
    SetCaption(report && !report->ReportTitle.isEmpty() ? report->ReportTitle : QStringLiteral("Visualização"));
    SetWidth(900);
    SetHeight(700);
    SetWindowState(ui::wsMaximized);
    KeyPreview = true;

    Panel_ToolBar = ui::Make<ui::TPanel>(this, "Panel_ToolBar", this);
    Panel_ToolBar->SetAlign(ui::alTop);
    Panel_ToolBar->SetHeight(32);
    // Left edge of the next control, moved on by each one: the first button takes 4 to 64 and the
    // second starts at 66. The order of creation is therefore the order on the toolbar.
    int x = 4;
    auto button = [&](const QString &name, const QString &caption, const QString &hint, int w = 60) {
        auto *b = ui::Make<ui::TSpeedButton>(this, name, Panel_ToolBar);
        b->SetCaption(caption);
        b->SetHint(hint);
        b->ShowHint = true;
        b->SetBounds(x, 3, w, 26);
        x += w + 2;
        return b;
    };
    B_Imprime = button("B_Imprime", "&Imprime", "Imprimir o relatório");
    B_SalvaPdf = button("B_SalvaPdf", "&Salvar PDF", "Salvar o relatório em PDF", 80);
    B_Primeira = button("B_Primeira", "|<", "Primeira página", 28);
    B_Anterior = button("B_Anterior", "<", "Página anterior", 28);
    NumEdit1 = ui::Make<ui::TEdit>(this, "NumEdit1", Panel_ToolBar);
    NumEdit1->SetBounds(x, 5, 44, 22);
    NumEdit1->SetAlignment(ui::taCenter);
    NumEdit1->SetHint("Ir para a página ...");
    x += 46;
    B_Proxima = button("B_Proxima", ">", "Próxima página", 28);
    B_Ultima = button("B_Ultima", ">|", "Última página", 28);
    Zoom = ui::Make<ui::TComboBox>(this, "Zoom", Panel_ToolBar);
    Zoom->SetStyle(ui::csDropDownList);
    Zoom->Items()->AddStrings(TReportViewer::ZoomItems());
    Zoom->SetBounds(x, 5, 130, 22);
    x += 134;
    B_Sair = button("B_Sair", "&Sair", "Fechar a janela");
    L_Status = ui::Make<ui::TLabel>(this, "L_Status", this);
    L_Status->SetAlign(ui::alBottom);
    viewer_ = ui::Make<TRViewerControl>(this, "ppViewer1", this);
    // Takes the space that the toolbar above and the status line below leave free.
    viewer_->SetAlign(ui::alClient);
    SaveDialog1 = ui::Make<ui::TSaveDialog>(this, "SaveDialog1");
    SaveDialog1->DefaultExt = "pdf";
    SaveDialog1->Filter = "PDF (*.pdf)|*.pdf";

    TReportViewer *v = Viewer();
    B_Imprime->OnClick = [v](ui::TObject *) { v->Print(); };
    B_SalvaPdf->OnClick = [this](ui::TObject *) {
        if (!SaveDialog1->Execute()) return;
        QString f = SaveDialog1->FileName;
        // "nota" becomes "nota.pdf", while "nota.PDF" stays as typed.
        if (!f.endsWith(".pdf", Qt::CaseInsensitive)) f += ".pdf";
        SaveAsPdf(f);
    };
    B_Primeira->OnClick = [v](ui::TObject *) { v->FirstPage(); };
    B_Anterior->OnClick = [v](ui::TObject *) { v->PriorPage(); };
    B_Proxima->OnClick = [v](ui::TObject *) { v->NextPage(); };
    B_Ultima->OnClick = [v](ui::TObject *) { v->LastPage(); };
    B_Sair->OnClick = [this](ui::TObject *) { Close(); };
    // The box is rewritten in any case, because GotoPage makes no callback when the page stays the
    // same: "abc", or 99 typed on the last page, gives way to the real page number.
    auto vaiPara = [this, v] {
        bool ok = false;
        const int p = NumEdit1->Text().trimmed().toInt(&ok);
        if (ok) v->GotoPage(p);
        syncControls();
    };
    NumEdit1->OnExit = [vaiPara](ui::TObject *) { vaiPara(); };
    NumEdit1->OnKeyPress = [vaiPara](ui::TObject *, char &k) {
        // Enter goes to the page at once and is cleared so that it is not processed further.
        if (k == 13) {
            k = 0;
            vaiPara();
        }
    };
    Zoom->OnChange = [this, v](ui::TObject *) { v->SetZoomItem(Zoom->ItemIndex()); };
    OnKeyDown = [this](ui::TObject *s, ui::Word &k, ui::TShiftState sh) { FormKeyDown(s, k, sh); };

    // The order matters: with the callbacks and the zoom in place, SetReport fills the page box
    // and the status line and draws the first page already fitted. Item 1 of the list is the
    // whole-page mode set here.
    v->OnPageChange = [this](TReportViewer *) { syncControls(); };
    v->OnStatusChange = [this](TReportViewer *rv) { L_Status->SetCaption(rv->Status()); };
    v->SetZoomSetting(TZoomSetting::zsWholePage);
    Zoom->SetItemIndex(1);
    v->SetReport(report_);
}

// Shows 0 when the report has no pages.
void TReportPreview::syncControls() { NumEdit1->SetText(QString::number(Viewer()->AbsolutePageNo())); }

void TReportPreview::FormKeyDown(ui::TObject *, ui::Word &Key, ui::TShiftState Shift) {
    if (Key == ui::VK_ESCAPE) {
        Key = 0;
        Close();
        return;
    }
    // Enter and digits belong to the page box; the page keys to the viewer.
    Viewer()->HandlePageKey(Key, Shift);
}

void TReportPreview::SaveAsPdf(const QString &fileName) { report_->ExportToPdf(fileName); }

int TReportPreview::Execute() { return ShowModal(); }

void TReport::Preview() {
    // Pages that exist are reused; otherwise they are built before the window is created, so its
    // viewer finds them ready.
    if (!prepared_) Prepare();
    auto *w = ui::CreateForm<TReportPreview>(this, nullptr);
    // Frees the window when the function is left, also when Execute throws.
    struct Libera {
        TReportPreview *w;
        ~Libera() { w->Free(); }
    } libera{w};
    w->Execute();
}

} // namespace report
