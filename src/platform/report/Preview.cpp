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
    setWidget(pageLabel_);
    setWidgetResizable(true);
    setAlignment(Qt::AlignCenter);
    setFocusPolicy(Qt::StrongFocus);
    verticalScrollBar()->setSingleStep(kStep);
    horizontalScrollBar()->setSingleStep(kStep);
}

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
    percent_ = std::clamp(percent, 5, 800);
    render();
}

int TReportViewer::PageCount() const { return report_ ? report_->PageCount() : 0; }

double TReportViewer::zoomFactor() const {
    if (!report_ || page_ == 0) return 1.0;
    const QSizeF mm = report_->Pages(page_ - 1).size;
    const double pxPerMM = ScreenDpi() / 25.4;
    const QSize vp = viewport()->size();
    const int margin = 16;
    switch (zoomSetting_) {
    case TZoomSetting::zsPageWidth:
        return std::max(0.05, (vp.width() - margin) / (mm.width() * pxPerMM));
    case TZoomSetting::zsWholePage:
        return std::max(0.05, std::min((vp.width() - margin) / (mm.width() * pxPerMM),
                                       (vp.height() - margin) / (mm.height() * pxPerMM)));
    case TZoomSetting::zs100Percent: return 1.0;
    default: return percent_ / 100.0;
    }
}

int TReportViewer::ZoomPercentage() const { return int(std::lround(zoomFactor() * 100)); }

void TReportViewer::render() {
    if (!report_ || page_ == 0) {
        image_ = QImage();
        pageLabel_->setPixmap(QPixmap());
        return;
    }
    const QSizeF mm = report_->Pages(page_ - 1).size;
    const double dpi = ScreenDpi() * zoomFactor();
    const double s = dpi / 25.4;
    QImage img(QSize(int(std::ceil(mm.width() * s)), int(std::ceil(mm.height() * s))), QImage::Format_ARGB32);
    const int dpm = int(std::lround(dpi / 0.0254));
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        report_->RenderPage(page_ - 1, p, s);
    }
    image_ = img;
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
    page = std::clamp(page, 1, n);
    if (page == page_) return;
    page_ = page;
    render();
    setStatus(QString("Página %1 de %2").arg(page_).arg(n));
    if (OnPageChange) OnPageChange(this);
}

void TReportViewer::ScrollSteps(int vertical, int horizontal) {
    verticalScrollBar()->setValue(verticalScrollBar()->value() + vertical * verticalScrollBar()->singleStep());
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + horizontal * horizontalScrollBar()->singleStep());
}

void TReportViewer::ScrollToTop() { verticalScrollBar()->setValue(verticalScrollBar()->minimum()); }
void TReportViewer::ScrollToBottom() { verticalScrollBar()->setValue(verticalScrollBar()->maximum()); }
bool TReportViewer::AtTop() const { return verticalScrollBar()->value() <= verticalScrollBar()->minimum(); }
bool TReportViewer::AtBottom() const { return verticalScrollBar()->value() >= verticalScrollBar()->maximum(); }

bool TReportViewer::HandlePageKey(int key, Qt::KeyboardModifiers mods) {
    const bool ctrlOnly = (mods & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier)) == Qt::ControlModifier;
    switch (key) {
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

void TReportViewer::keyPressEvent(QKeyEvent *e) {
    if (HandlePageKey(e->key(), e->modifiers())) e->accept();
    else QScrollArea::keyPressEvent(e);
}

void TReportViewer::resizeEvent(QResizeEvent *e) {
    QScrollArea::resizeEvent(e);
    if (zoomSetting_ == TZoomSetting::zsPageWidth || zoomSetting_ == TZoomSetting::zsWholePage) render();
}

void TReportViewer::Print() {
    if (!report_) return;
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

TReportPreview::TReportPreview(TReport *report, QWidget *parent) : QDialog(parent), report_(report) {
    setObjectName("QRPreview");
    setWindowTitle(report && !report->ReportTitle.isEmpty() ? report->ReportTitle : QStringLiteral("Visualização"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    auto *bar = new QHBoxLayout;
    auto button = [&](const QString &name, const QString &text, const QString &hint, auto fn) {
        auto *b = new QToolButton(this);
        b->setObjectName(name);
        b->setText(text);
        b->setToolTip(hint);
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QToolButton::clicked, this, fn);
        bar->addWidget(b);
        return b;
    };
    viewer_ = new TReportViewer(this);
    button("B_Imprime", "&Imprime", "Imprimir o relatório", [this] { viewer_->Print(); });
    button("B_SalvaPdf", "&Salvar PDF", "Salvar o relatório em PDF", [this] {
        QString f = QFileDialog::getSaveFileName(this, "Salvar", QString(), "PDF (*.pdf)");
        if (f.isEmpty()) return;
        if (!f.endsWith(".pdf", Qt::CaseInsensitive)) f += ".pdf";
        SaveAsPdf(f);
    });
    button("B_Primeira", "|<", "Primeira página", [this] { viewer_->FirstPage(); });
    button("B_Anterior", "<", "Página anterior", [this] { viewer_->PriorPage(); });
    pageBox_ = new QSpinBox(this);
    pageBox_->setObjectName("NumEdit1");
    pageBox_->setAlignment(Qt::AlignCenter);
    pageBox_->setToolTip("Ir para a página ...");
    pageBox_->setButtonSymbols(QAbstractSpinBox::NoButtons);
    pageBox_->setKeyboardTracking(false);
    connect(pageBox_, &QSpinBox::editingFinished, this, [this] { viewer_->GotoPage(pageBox_->value()); });
    bar->addWidget(pageBox_);
    button("B_Proxima", ">", "Próxima página", [this] { viewer_->NextPage(); });
    button("B_Ultima", ">|", "Última página", [this] { viewer_->LastPage(); });
    zoom_ = new QComboBox(this);
    zoom_->setObjectName("Zoom");
    zoom_->addItems({"Largura da Página", "Página Inteira", "Tamanho Normal", "10%", "25%", "50%", "75%", "100%", "150%"});
    zoom_->setFocusPolicy(Qt::NoFocus);
    connect(zoom_, &QComboBox::activated, this, [this](int i) {
        if (i == 0) viewer_->SetZoomSetting(TZoomSetting::zsPageWidth);
        else if (i == 1) viewer_->SetZoomSetting(TZoomSetting::zsWholePage);
        else if (i == 2) viewer_->SetZoomSetting(TZoomSetting::zs100Percent);
        else viewer_->SetZoomPercentage(zoom_->itemText(i).chopped(1).toInt());
    });
    bar->addWidget(zoom_);
    button("B_Sair", "&Sair", "Fechar a janela", [this] { reject(); });
    bar->addStretch(1);
    lay->addLayout(bar);
    lay->addWidget(viewer_, 1);
    status_ = new QLabel(this);
    status_->setObjectName("L_Status");
    lay->addWidget(status_);

    viewer_->OnPageChange = [this](TReportViewer *) { syncControls(); };
    viewer_->OnStatusChange = [this](TReportViewer *v) { status_->setText(v->Status()); };
    viewer_->SetZoomSetting(TZoomSetting::zsWholePage);
    zoom_->setCurrentIndex(1);
    viewer_->SetReport(report_);
    viewer_->setFocus();
    resize(900, 700);
}

void TReportPreview::syncControls() {
    pageBox_->setRange(viewer_->PageCount() > 0 ? 1 : 0, std::max(viewer_->PageCount(), 0));
    pageBox_->setValue(viewer_->AbsolutePageNo());
}

void TReportPreview::keyPressEvent(QKeyEvent *e) {
    if (e->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    if (viewer_->HandlePageKey(e->key(), e->modifiers())) return;
    QDialog::keyPressEvent(e);
}

void TReportPreview::SaveAsPdf(const QString &fileName) { report_->ExportToPdf(fileName); }

std::function<void(TReportPreview *)> &TReportPreview::ModalHook() {
    static std::function<void(TReportPreview *)> hook;
    return hook;
}

int TReportPreview::Execute() {
    if (ModalHook()) {
        show();
        ModalHook()(this);
        close();
        return result();
    }
    showMaximized();
    return exec();
}

void TReport::Preview() {
    if (!prepared_) Prepare();
    TReportPreview w(this, QApplication::activeWindow());
    w.Execute();
}

} // namespace report
