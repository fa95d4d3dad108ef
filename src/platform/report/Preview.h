// The page viewer of the report engine and its own preview window.
#pragma once

#include "platform/report/Report.h"

#include <QDialog>
#include <QScrollArea>

#include <functional>

class QLabel;
class QComboBox;
class QSpinBox;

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

// The engine's own preview: toolbar with print, save as PDF, page moves and
// zoom; opens maximised and zoomed to the whole page.
class TReportPreview : public QDialog {
    Q_OBJECT
public:
    explicit TReportPreview(TReport *report, QWidget *parent = nullptr);
    TReportViewer *Viewer() const { return viewer_; }
    // Saves the pages as a PDF file (the save button asks for the name).
    void SaveAsPdf(const QString &fileName);

    // Tests (and the dialog service) take the window here instead of the
    // modal loop: called with the window shown; it closes when the hook returns.
    static std::function<void(TReportPreview *)> &ModalHook();
    // Shows the window modally (or through the hook).
    int Execute();

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    void syncControls();
    TReport *report_;
    TReportViewer *viewer_;
    QComboBox *zoom_;
    QSpinBox *pageBox_;
    QLabel *status_;
};

} // namespace report
