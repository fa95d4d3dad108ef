// Text on the page as it was laid out: the same room at every zoom of the
// preview, descenders under a short item, and a PDF that holds what it shows.
#include "ReportTestData.h"

#include "platform/report/Report.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace report;

namespace {

// The page drawn as the preview draws it at a zoom (a 96 dpi screen).
struct Ink {
    double leftMM = 1e9, rightMM = -1, bottomMM = -1;
};
Ink Render(const TReport &rep, double zoom) {
    const double dpi = 96.0 * zoom, s = dpi / 25.4;
    QImage img(int(210 * s) + 1, int(60 * s) + 1, QImage::Format_ARGB32);
    const int dpm = int(std::lround(dpi / 0.0254));
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::TextAntialiasing);
        rep.RenderPage(0, p, s);
    }
    Ink ink;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 160) {
                ink.leftMM = std::min(ink.leftMM, x / s);
                ink.rightMM = std::max(ink.rightMM, (x + 1) / s);
                ink.bottomMM = std::max(ink.bottomMM, (y + 1) / s);
            }
    return ink;
}

TEST(ReportTextLayout, ALabelTakesTheSameRoomAtEveryZoom) {
    TReport rep;
    rep.Page.TopMargin = 0;
    rep.Page.LeftMargin = 0;
    TRBand *b = rep.AddBand(TBandType::rbTitle, "Titulo");
    b->Height = 10;
    auto *l = b->AddLabel("L_Data", "Emissão: 29/12/2026  Pag-Forma", 10, 2, 0);
    l->Font.Size = 8;
    ASSERT_TRUE(rep.Prepare());
    // The text starts at 10 mm; where it ends must not depend on the zoom
    // (a font drawn at a low resolution rounds to whole pixels and grows or
    // shrinks by several millimetres over this line).
    const Ink reference = Render(rep, 2.0);
    ASSERT_GT(reference.rightMM, 40);
    for (double zoom : {0.3, 0.5, 0.75, 1.0, 1.5}) {
        SCOPED_TRACE(zoom);
        EXPECT_NEAR(Render(rep, zoom).rightMM, reference.rightMM, 1.0);
    }
}

TEST(ReportTextLayout, DescendersShowUnderAShortItem) {
    TReport rep;
    rep.Page.TopMargin = 0;
    rep.Page.LeftMargin = 0;
    TRBand *b = rep.AddBand(TBandType::rbTitle, "Titulo");
    b->Height = 15;
    auto *l = b->AddLabel("L_Titulo", "Pagamentos quitados", 10, 2, 120);
    l->AutoSize = false;
    l->Height = 4;   // shorter than the font's line
    l->Font.Size = 14;
    l->Font.Bold = true;
    ASSERT_TRUE(rep.Prepare());
    for (double zoom : {0.5, 1.0, 2.0}) {
        SCOPED_TRACE(zoom);
        // The tails of "g" and "q" reach below the item's own height.
        EXPECT_GT(Render(rep, zoom).bottomMM, 2 + 4 + 0.8);
    }
}

TEST(ReportTextLayout, ATextLongerThanItsItemIsCutInThePageAndInThePdf) {
    TReport rep;
    TRBand *b = rep.AddBand(TBandType::rbTitle, "Titulo");
    b->Height = 10;
    auto *obs = b->AddLabel("L_Obs", "Observação muito longa que não cabe na coluna", 0, 0, 40);
    obs->AutoSize = false;
    auto *valor = b->AddLabel("L_Valor", "1.234,56", 0, 5, 12);
    valor->AutoSize = false;
    valor->Alignment = TAlignment::taRightJustify;
    auto *inteiro = b->AddLabel("L_Inteiro", "Forma", 60, 0, 30);
    inteiro->AutoSize = false;
    ASSERT_TRUE(rep.Prepare());
    const QStringList texts = rep.Pages(0).Texts();
    ASSERT_EQ(texts.size(), 3);
    EXPECT_TRUE(QString("Observação muito longa que não cabe na coluna").startsWith(texts[0]));
    EXPECT_LT(texts[0].size(), 40);
    EXPECT_GT(texts[0].size(), 15);
    EXPECT_TRUE(QString("1.234,56").endsWith(texts[1]));   // right-aligned: cut on the left
    EXPECT_EQ(texts[2], "Forma");                           // what fits stays whole

    QTemporaryDir dir;
    const QString pdf = dir.filePath("corte.pdf");
    rep.ExportToPdf(pdf);
    const QString page = reporttest::PdfPages(pdf).value(0);
    EXPECT_TRUE(page.contains(texts[0])) << page.toStdString();
    EXPECT_FALSE(page.contains("na coluna")) << page.toStdString();
}

} // namespace

namespace {

TEST(ReportTextLayout, AStretchingFieldBreaksItsWholeTextIntoLines) {
    auto q = reporttest::Query("SELECT 'Título já está liquidado e o fornecedor não possui conta bancária cadastrada' AS obs");
    TReport rep;
    rep.DataSet = q.get();
    TRBand *det = rep.AddBand(TBandType::rbDetail, "Detalhe");
    det->Height = 5;
    auto *obs = det->AddDBText("D_Obs", q.get(), "OBS", 100, 0, 40);
    obs->AutoStretch = true;
    ASSERT_TRUE(rep.Prepare());
    QTemporaryDir dir;
    rep.ExportToPdf(dir.filePath("quebra.pdf"));
    const QString page = reporttest::PdfPages(dir.filePath("quebra.pdf")).value(0).simplified();
    for (const char *w : {"Título já está", "liquidado", "conta", "bancária cadastrada"})
        EXPECT_TRUE(page.contains(QString::fromUtf8(w))) << w << " in " << page.toStdString();
}

} // namespace
