// The page viewer of the report engine and its own preview window.
#pragma once

#include "platform/report/Report.h"

#include "platform/ui/Ui.h"

#include <QScrollArea>

#include <functional>

class QLabel;

namespace report {

enum class TZoomSetting { zsPageWidth, zsWholePage, zs100Percent, zsPercentage };

// Shows one page of a prepared report at a time, zoomed, with the page moves
// and scroll keys of the preview screens.
class TReportViewer : public QScrollArea {
    Q_OBJECT
public:
    explicit TReportViewer(QWidget *parent = nullptr);

    // Binds a report; Prepare() builds its pages when they do not exist yet.
    void SetReport(TReport *report);
    TReport *Report() const { return report_; }
    void Refresh();   // lays the report out again

    TZoomSetting ZoomSetting() const { return zoomSetting_; }
    void SetZoomSetting(TZoomSetting z);
    int ZoomPercentage() const;        // the zoom in effect
    void SetZoomPercentage(int percent);

    int PageCount() const;
    int AbsolutePageNo() const { return page_; }   // 1-based; 0 without pages
    void GotoPage(int page);
    void FirstPage() { GotoPage(1); }
    void PriorPage() { GotoPage(page_ - 1); }
    void NextPage() { GotoPage(page_ + 1); }
    void LastPage() { GotoPage(PageCount()); }

    // Scrolling within the page, in steps of the scroll bar.
    void ScrollSteps(int vertical, int horizontal = 0);
    void ScrollToTop();
    void ScrollToBottom();
    bool AtTop() const;
    bool AtBottom() const;

    // PgUp/PgDn scroll ten steps, crossing to the neighbour page at the edge;
    // Home/End go to the top/bottom, with Ctrl alone to the first/last page;
    // the arrows scroll one step. Returns whether the key was one of these.
    bool HandlePageKey(int key, Qt::KeyboardModifiers modifiers);
    // The same for a key of the screens layer; the key is consumed (0) when
    // it was one of these.
    void HandlePageKey(ui::Word &Key, ui::TShiftState Shift);

    // The zoom list of the preview windows, and the zoom of its item `index`.
    static QStringList ZoomItems();
    void SetZoomItem(int index);

    QString Status() const { return status_; }
    // Prints the pages through the report's print dialog.
    void Print();

    std::function<void(TReportViewer *Sender)> OnPageChange;
    std::function<void(TReportViewer *Sender)> OnStatusChange;

    // The picture of the page shown (for tests and thumbnails).
    QImage PageImage() const { return image_; }

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    void render();
    void setStatus(const QString &s);
    double zoomFactor() const;

    TReport *report_ = nullptr;
    QLabel *pageLabel_;
    TZoomSetting zoomSetting_ = TZoomSetting::zsPageWidth;
    int percent_ = 100;
    int page_ = 0;
    QString status_;
    QImage image_;
};

// The viewer as a control of a form.
class TRViewerControl : public ui::TWinControl {
    UI_CLASS(TRViewerControl, ui::TWinControl)
public:
    explicit TRViewerControl(ui::TComponent *AOwner);
    TReportViewer *Viewer() const;
};

// The engine's own preview: toolbar with print, save as PDF, page moves and
// zoom; opens maximised and zoomed to the whole page. A form of the screens
// layer, so it is shown modally through the dialogs service.
class TReportPreview : public ui::TForm {
    UI_CLASS(TReportPreview, ui::TForm)
public:
    explicit TReportPreview(TReport *report, ui::TComponent *AOwner = nullptr);
    TReportViewer *Viewer() const { return viewer_->Viewer(); }
    // Saves the pages as a PDF file (the save button asks for the name).
    void SaveAsPdf(const QString &fileName);
    // Shows the window modally.
    int Execute();

    ui::TPanel *Panel_ToolBar = nullptr;
    ui::TSpeedButton *B_Imprime = nullptr, *B_SalvaPdf = nullptr, *B_Primeira = nullptr, *B_Anterior = nullptr,
                     *B_Proxima = nullptr, *B_Ultima = nullptr, *B_Sair = nullptr;
    ui::TEdit *NumEdit1 = nullptr;   // the page box
    ui::TComboBox *Zoom = nullptr;
    ui::TLabel *L_Status = nullptr;
    ui::TSaveDialog *SaveDialog1 = nullptr;

    void FormKeyDown(ui::TObject *Sender, ui::Word &Key, ui::TShiftState Shift);

private:
    void syncControls();
    TReport *report_;
    TRViewerControl *viewer_;
};

} // namespace report
