// The engine's preview window: it opens with the report, its page keys move
// between pages and its zoom settings fit the page.
#include "ReportTestData.h"

#include "platform/report/Preview.h"
#include "platform/ui/ScriptedDialogs.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSpinBox>
#include <gtest/gtest.h>

using namespace report;
using data::TFieldType;

namespace {

std::unique_ptr<data::TQuery> Rows(int n) {
    return reporttest::Query(QString("SELECT g AS n FROM generate_series(1, %1) g ORDER BY g").arg(n));
}

// A key as the form receives it (key preview first).
void Key(ui::TCustomForm *w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    ui::Word k = ui::VirtualKeyOf(key);
    ui::TShiftState sh;
    if (mods & Qt::ControlModifier) sh.bits |= ui::ssCtrl;
    w->HandleKeyDown(nullptr, k, sh);
}

void BuildReport(TReport &rep, data::TDataSet *ds) {
    rep.DataSet = ds;
    TRBand *det = rep.AddBand(TBandType::rbDetail, "Detalhe");
    det->Height = 6;
    det->AddDBText("D_N", ds, "N", 0, 0, 20);
    TRBand *pf = rep.AddBand(TBandType::rbPageFooter, "Rodape");
    auto *pn = pf->Add<TRSysData>("QRSysData2");
    pn->Data = TSysDataType::qrsPageNumber;
    pn->Text = "Página: ";
}

} // namespace

TEST(ReportPreview, OpensWithTheReportAndPageKeysMoveBetweenPages) {
    auto ds = Rows(130);   // three pages
    TReport rep;
    BuildReport(rep, ds.get());
    int seen = 0;
    ui::ScriptedDialogs dlg;
    dlg.OnModal = [&](ui::TCustomForm *f) {
        ++seen;
        auto *w = dynamic_cast<TReportPreview *>(f);
        ASSERT_NE(w, nullptr);
        TReportViewer *v = w->Viewer();
        ASSERT_EQ(v->PageCount(), 3);
        EXPECT_EQ(v->AbsolutePageNo(), 1);
        EXPECT_EQ(w->NumEdit1->Text(), "1");
        EXPECT_EQ(v->ZoomSetting(), TZoomSetting::zsWholePage);
        // At whole-page zoom the page has no room to scroll: PgDn turns the page.
        Key(w, Qt::Key_PageDown);
        EXPECT_EQ(v->AbsolutePageNo(), 2);
        EXPECT_EQ(w->NumEdit1->Text(), "2");
        Key(w, Qt::Key_End, Qt::ControlModifier);
        EXPECT_EQ(v->AbsolutePageNo(), 3);
        Key(w, Qt::Key_PageDown);   // bottom of the last page: stays
        EXPECT_EQ(v->AbsolutePageNo(), 3);
        Key(w, Qt::Key_Home, Qt::ControlModifier);
        EXPECT_EQ(v->AbsolutePageNo(), 1);

        // At 150 % the page scrolls first and turns only at its edge.
        v->SetZoomPercentage(150);
        EXPECT_EQ(v->ZoomPercentage(), 150);
        v->ScrollToTop();
        ASSERT_FALSE(v->AtBottom());
        Key(w, Qt::Key_PageDown);
        EXPECT_EQ(v->AbsolutePageNo(), 1);
        EXPECT_FALSE(v->AtTop());
        Key(w, Qt::Key_End);   // bottom of the page, same page
        EXPECT_TRUE(v->AtBottom());
        EXPECT_EQ(v->AbsolutePageNo(), 1);
        Key(w, Qt::Key_PageDown);
        EXPECT_EQ(v->AbsolutePageNo(), 2);
        EXPECT_TRUE(v->AtTop());
        Key(w, Qt::Key_PageUp);   // at the top: the previous page, shown from its bottom
        EXPECT_EQ(v->AbsolutePageNo(), 1);
        EXPECT_TRUE(v->AtBottom());
        Key(w, Qt::Key_Up);
        EXPECT_FALSE(v->AtBottom());

        v->SetZoomSetting(TZoomSetting::zs100Percent);
        EXPECT_EQ(v->ZoomPercentage(), 100);
        v->SetZoomSetting(TZoomSetting::zsPageWidth);
        EXPECT_LE(v->PageImage().width(), v->viewport()->width());
        EXPECT_GE(v->PageImage().width(), v->viewport()->width() - 40);
        v->GotoPage(99);
        EXPECT_EQ(v->AbsolutePageNo(), 3);
        EXPECT_TRUE(v->Status().contains("3 de 3")) << v->Status().toStdString();
        // The page box takes a page number.
        w->NumEdit1->SetText("2");
        char enter = 13;
        w->HandleKeyPress(w->NumEdit1, enter);
        EXPECT_EQ(v->AbsolutePageNo(), 2);
        ui::Word esc = ui::VK_ESCAPE;
        w->HandleKeyDown(nullptr, esc, {});
    };
    rep.Preview();
    EXPECT_EQ(seen, 1);
}

TEST(ReportPreview, OnePageReportShowsPageOne) {
    auto ds = Rows(3);
    TReport rep;
    BuildReport(rep, ds.get());
    auto *w = ui::CreateForm<TReportPreview>(&rep, nullptr);
    w->Show();
    EXPECT_EQ(w->Viewer()->PageCount(), 1);
    EXPECT_EQ(w->NumEdit1->Text(), "1");
    Key(w, Qt::Key_PageDown);
    EXPECT_EQ(w->Viewer()->AbsolutePageNo(), 1);
    // The page drawn on screen carries ink (the records and the footer).
    QImage img = w->Viewer()->PageImage();
    ASSERT_FALSE(img.isNull());
    bool ink = false;
    for (int y = 0; y < img.height() && !ink; y += 2)
        for (int x = 0; x < img.width() && !ink; x += 2) ink = qGray(img.pixel(x, y)) < 128;
    EXPECT_TRUE(ink);
    w->Free();
}
