// The banded engine: layout of listings across pages, groups and totals,
// growing bands, sub-details, and the PDF and printer outputs.
#include "ReportTestData.h"

#include "platform/report/Report.h"
#include "platform/ui/ScriptedDialogs.h"

#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace report;
using data::TFieldType;

namespace {

// 30 titles of the northern region and 40 of the southern one: one listing of
// two A4 pages whose first group ends on page 1 and whose second crosses over.
std::unique_ptr<data::TQuery> Titles(double *north = nullptr, double *south = nullptr) {
    // The totals are worked out here by the query's own rule, apart from the engine. The north
    // gives 465 * 10.25 = 4766.25 and the south 2020 * 10.25 = 20705; 10.25 is exact in binary, so
    // no rounding creeps in.
    double n = 0, s = 0;
    for (int i = 1; i <= 70; ++i) (i <= 30 ? n : s) += i * 10.25;
    if (north) *north = n;
    if (south) *south = s;
    // The order by g keeps each region's rows together, which the group needs since it breaks when
    // REGIAO changes. Padding to three digits keeps "Cliente 001" from also matching another
    // client.
    return reporttest::Query(
        "SELECT g AS codigo, 'Cliente ' || lpad(g::text, 3, '0') AS nome,"
        "       CASE WHEN g <= 30 THEN 'NORTE' ELSE 'SUL' END AS regiao, g * 10.25 AS valor"
        "  FROM generate_series(1, 70) g ORDER BY g");
}

// A report with each main kind of band, which the tests then adjust before preparing it. It keeps
// the dataset as a plain pointer, so the query must outlive the listing.
struct Listing {
    TReport rep;
    TRExpr *groupTotal = nullptr;
    TRExpr *grandTotal = nullptr;

    explicit Listing(data::TDataSet *ds) {
        rep.DataSet = ds;
        rep.ReportTitle = "Relação de Títulos";
        TRBand *ph = rep.AddBand(TBandType::rbPageHeader, "QRBand2");
        ph->Height = 12;
        auto *title = ph->AddLabel("QRLabel1", "Relação de Títulos por Região", 0, 2);
        title->Font.Size = 14;
        title->Font.Bold = true;
        auto *line = ph->Add<TRShape>("QRShape1");
        line->Shape = TShapeType::qrsHorLine;
        line->Top = 10;
        // The width is taken from the page as it is now; a test that turns the page later does not
        // lengthen this line.
        line->Width = rep.BandWidth();
        line->Height = 2;

        TRBand *ch = rep.AddBand(TBandType::rbColumnHeader, "ColumnHeaderBand1");
        ch->Height = 6;
        ch->AddLabel("L_Codigo", "Código", 0, 0, 20)->Font.Bold = true;
        ch->AddLabel("L_Nome", "Nome do Cliente", 25, 0, 80)->Font.Bold = true;
        auto *lv = ch->AddLabel("L_Valor", "Valor", 150, 0, 40);
        lv->Alignment = TAlignment::taRightJustify;
        lv->Font.Bold = true;

        // The footer comes before its group because AddGroup takes it as an argument.
        TRBand *footer = rep.AddBand(TBandType::rbGroupFooter, "GroupFooter1");
        footer->Height = 7;
        footer->AddLabel("L_TotalGrupo", "Total da região:", 100, 1, 45);
        groupTotal = footer->Add<TRExpr>("E_TotalGrupo");
        // The field has a prefix here and none in the grand total; the tests expect both forms to
        // add up VALOR.
        groupTotal->SetExpression("SUM(Q.VALOR)");
        groupTotal->Mask = "##,###,##0.00";
        // Without the reset the southern total would carry the northern one along and print
        // 25.471,25 instead of 20.705,00.
        groupTotal->ResetAfterPrint = true;
        groupTotal->Left = 150;
        groupTotal->Top = 1;
        groupTotal->Width = 40;
        groupTotal->Alignment = TAlignment::taRightJustify;

        TRGroup *g = rep.AddGroup("QRGroup1", "REGIAO", footer);
        g->Height = 7;
        g->AddLabel("L_Regiao", "Região:", 0, 1, 20);
        g->AddDBText("D_Regiao", ds, "REGIAO", 22, 1, 40);

        TRBand *det = rep.AddBand(TBandType::rbDetail, "DetailBand1");
        det->Height = 5;
        det->AddDBText("D_Codigo", ds, "CODIGO", 0, 0, 20);
        det->AddDBText("D_Nome", ds, "NOME", 25, 0, 80);
        auto *v = det->AddDBText("D_Valor", ds, "VALOR", 150, 0, 40);
        v->Mask = "##,###,##0.00";
        v->Alignment = TAlignment::taRightJustify;

        TRBand *sum = rep.AddBand(TBandType::rbSummary, "SummaryBand1");
        sum->Height = 8;
        sum->AddLabel("L_TotalGeral", "Total geral:", 100, 2, 45);
        grandTotal = sum->Add<TRExpr>("E_TotalGeral");
        grandTotal->SetExpression("SUM(VALOR)");
        grandTotal->Mask = "##,###,##0.00";
        grandTotal->Left = 150;
        grandTotal->Top = 2;
        grandTotal->Width = 40;
        grandTotal->Alignment = TAlignment::taRightJustify;

        TRBand *pf = rep.AddBand(TBandType::rbPageFooter, "QRBand4");
        pf->Height = 8;
        pf->AddLabel("QRLabel4", "VORNA - Sistemas Corporativos", 0, 2);
        pf->AddLabel("QRLabel6", "Página:", 160, 2, 14);
        auto *pn = pf->Add<TRSysData>("QRSysData2");
        pn->Data = TSysDataType::qrsPageNumber;
        pn->Left = 176;
        pn->Top = 2;
        pn->Width = 14;
    }
};

// Uses the mask of the value columns, so an expected amount is written just as the report prints
// it.
QString Money(double v) { return FormatNumber("##,###,##0.00", v); }

} // namespace

TEST(ReportEngine, TwoPageListingWithGroupsAndTotalsReadsBackFromPdf) {
    double north = 0, south = 0;
    auto ds = Titles(&north, &south);
    Listing l(ds.get());
    QTemporaryDir dir;
    const QString file = dir.filePath("listagem.pdf");
    // Exporting lays the report out by itself; no Prepare() is called before it.
    l.rep.ExportToPdf(file);
    ASSERT_EQ(l.rep.PageCount(), 2);

    QStringList pages = reporttest::PdfPages(file);
    ASSERT_EQ(pages.size(), 2) << pages.join("\n=====\n").toStdString();
    const QString &p1 = pages[0], &p2 = pages[1];

    for (const QString &p : pages) {
        EXPECT_TRUE(p.contains("Relação de Títulos por Região")) << p.toStdString();
        EXPECT_TRUE(p.contains("Nome do Cliente"));
        EXPECT_TRUE(p.contains("Código"));
        EXPECT_TRUE(p.contains("VORNA - Sistemas Corporativos"));
    }
    // The gap between label and number depends on the layout pdftotext makes, hence \s+. The \b
    // keeps 1 from matching the start of a longer number.
    EXPECT_TRUE(p1.contains(QRegularExpression("Página:\\s+1\\b")));
    EXPECT_FALSE(p1.contains(QRegularExpression("Página:\\s+2\\b")));
    EXPECT_TRUE(p2.contains(QRegularExpression("Página:\\s+2\\b")));

    // The northern group starts and ends on page 1 with its total.
    EXPECT_TRUE(p1.contains(QRegularExpression("Região:\\s+NORTE")));
    // The amount is escaped because its thousands point would otherwise match any character.
    EXPECT_TRUE(p1.contains(QRegularExpression("Total da região:\\s+" + QRegularExpression::escape(Money(north)))));
    EXPECT_TRUE(p1.contains("Cliente 001"));
    EXPECT_FALSE(p2.contains("Cliente 001"));
    // The southern group crosses to page 2, where its total and the grand total print.
    EXPECT_TRUE(p1.contains(QRegularExpression("Região:\\s+SUL")));
    // The group does not ask for a reprint, so its header stays on page 1. The check is not upset
    // by the title, which has no colon, nor by "Total da região:", which has a small r.
    EXPECT_FALSE(p2.contains("Região:"));
    EXPECT_TRUE(p2.contains("Cliente 070"));
    EXPECT_TRUE(p2.contains(QRegularExpression("Total da região:\\s+" + QRegularExpression::escape(Money(south)))));
    EXPECT_FALSE(p1.contains("Total geral:"));
    EXPECT_TRUE(p2.contains(QRegularExpression("Total geral:\\s+" + QRegularExpression::escape(Money(north + south)))));
    // A literal amount, 4.766,25 + 20.705,00, anchors the checks above, whose expected texts come
    // from the report's own formatter.
    EXPECT_EQ(Money(north + south), "25.471,25");
    // Each record prints once.
    EXPECT_EQ(int((p1 + p2).count(QRegularExpression("Cliente \\d{3}"))), 70);
    // The dataset is back where it was.
    EXPECT_EQ(ds->RecNo(), 1);
}

TEST(ReportEngine, PageHeaderAndFooterOptionsAndEmptyDataset) {
    auto ds = Titles();
    {
        Listing l(ds.get());
        // Each option touches one end of the listing: the first page loses its header and the last
        // its footer, while the other page keeps them.
        l.rep.Options.FirstPageHeader = false;
        l.rep.Options.LastPageFooter = false;
        ASSERT_TRUE(l.rep.Prepare());
        ASSERT_EQ(l.rep.PageCount(), 2);
        EXPECT_FALSE(l.rep.Pages(0).Texts().contains("Relação de Títulos por Região"));
        EXPECT_TRUE(l.rep.Pages(1).Texts().contains("Relação de Títulos por Região"));
        EXPECT_TRUE(l.rep.Pages(0).Texts().contains("VORNA - Sistemas Corporativos"));
        EXPECT_FALSE(l.rep.Pages(1).Texts().contains("VORNA - Sistemas Corporativos"));
    }
    // No rows, but the same column names as Titles(), since the listing's items refer to them.
    auto empty = reporttest::Query("SELECT 1 AS codigo, 'x' AS nome, 'y' AS regiao, 1.5 AS valor WHERE false");
    Listing e(empty.get());
    e.rep.PrintIfEmpty = false;
    // With PrintIfEmpty off, Prepare() reports false and leaves no pages; with it on, the same
    // object yields one page that still has its summary.
    EXPECT_FALSE(e.rep.Prepare());
    EXPECT_EQ(e.rep.PageCount(), 0);
    e.rep.PrintIfEmpty = true;
    EXPECT_TRUE(e.rep.Prepare());
    ASSERT_EQ(e.rep.PageCount(), 1);
    EXPECT_TRUE(e.rep.Pages(0).Texts().contains("Total geral:"));
}

TEST(ReportEngine, MemoGrowsItsBandAndPushesTheNextOnes) {
    // The long text has 720 characters for an item 60 mm wide. Ordering by the second column puts
    // K1, the record that grows, before K2.
    auto q = reporttest::Query("SELECT repeat('linha longa ', 60) AS descricao, 'K1' AS chave"
                               " UNION ALL SELECT 'curta', 'K2' ORDER BY 2");
    data::TQuery &ds = *q;
    TReport rep;
    rep.DataSet = &ds;
    TRBand *det = rep.AddBand(TBandType::rbDetail, "Detalhe");
    det->Height = 5;
    det->AddDBText("D_Chave", &ds, "CHAVE", 0, 0, 20);
    auto *m = det->Add<TRMemo>("M_Descricao");
    m->DataField = "DESCRICAO";
    m->Left = 30;
    m->Width = 60;
    m->Height = 4;
    // The child band prints after its parent for every record, so it shows whether the growth
    // pushes down what follows.
    auto *child = det->CreateChildBand("Filho");
    child->Height = 5;
    child->AddLabel("L_Filho", "fim do registro", 0, 0);
    ASSERT_TRUE(rep.Prepare());
    const auto &ops = rep.Pages(0).ops;
    // Returns the place of the first operation with exactly this text. A missing text gives an
    // empty rectangle at 0, which fails the position checks below.
    auto find = [&](const QString &t) {
        for (auto &op : ops)
            if (op.text == t) return op.rect;
        return QRectF();
    };
    QRectF memo;
    for (auto &op : ops)
        if (op.text.startsWith("linha longa")) memo = op.rect;
    ASSERT_GT(memo.height(), 10);   // several wrapped lines
    QRectF firstChild = find("fim do registro"), k2 = find("K2");
    // The small tolerance absorbs floating-point error when the child starts exactly where the
    // memo ends.
    EXPECT_GE(firstChild.top() + 1e-6, memo.bottom());
    EXPECT_GT(k2.top(), firstChild.top());
    EXPECT_EQ(int(rep.Pages(0).Texts().count("fim do registro")), 2);
}

TEST(ReportEngine, BandsSkippedByBeforePrintAndSubDetailsPrintIfEmpty) {
    auto qm = reporttest::Query("SELECT g AS id FROM generate_series(1, 2) g ORDER BY g");
    auto qi = reporttest::Query("SELECT 'x'::text AS item WHERE false");
    data::TQuery &master = *qm, &items = *qi;
    for (bool printIfEmpty : {true, false}) {
        TReport rep;
        rep.DataSet = &master;
        TRBand *det = rep.AddBand(TBandType::rbDetail, "Detalhe");
        det->AddDBText("D_Id", &master, "ID", 0, 0, 20);
        // Refuses the detail band for the second record alone. The record itself is not skipped:
        // its sub-detail still runs.
        det->BeforePrint = [&](TRBand *, bool &print) { print = master.FieldByName("ID").AsInteger() != 2; };
        TRSubDetail *sd = rep.AddSubDetail("SubItens", &items);
        sd->AddDBText("D_Item", &items, "ITEM", 10, 0, 40);
        // The header and footer are ordinary bands of the report that become the sub-detail's own
        // by being assigned to it.
        sd->HeaderBand = rep.AddBand(TBandType::rbChild, "CabItens");
        sd->HeaderBand->AddLabel("L_Cab", "Itens:", 10, 0);
        sd->FooterBand = rep.AddBand(TBandType::rbChild, "RodItens");
        sd->FooterBand->AddLabel("L_Rod", "Sem mais itens", 10, 0);
        sd->PrintIfEmpty = printIfEmpty;
        ASSERT_TRUE(rep.Prepare());
        QStringList t = rep.Pages(0).Texts();
        EXPECT_TRUE(t.contains("1"));
        EXPECT_FALSE(t.contains("2"));   // its detail band refused to print
        // Two master records give two headers even though one detail band was refused. With the
        // option off, the empty item set leaves out header and footer as well.
        EXPECT_EQ(int(t.count("Itens:")), printIfEmpty ? 2 : 0) << printIfEmpty;
        EXPECT_EQ(int(t.count("Sem mais itens")), printIfEmpty ? 2 : 0);
    }
}

TEST(ReportEngine, LandscapePdfAndPrinterPageRangeAndCopies) {
    auto ds = Titles();
    Listing l(ds.get());
    l.rep.Page.Orientation = TOrientation::poLandscape;
    QTemporaryDir dir;
    l.rep.ExportToPdf(dir.filePath("paisagem.pdf"));
    const QString info = reporttest::PdfInfo(dir.filePath("paisagem.pdf"));
    // A4 on its side is 297 x 210 mm, about 841.9 x 595.3 points; the pattern accepts 841 or 842
    // for the width.
    EXPECT_TRUE(info.contains(QRegularExpression("Page size:\\s+84[12](\\.\\d+)? x 595(\\.\\d+)? pts"))) << info.toStdString();
    EXPECT_GT(l.rep.PageCount(), 2);   // a landscape page holds fewer rows
    l.rep.Page.Orientation = TOrientation::poPortrait;
    // Pages keep the layout of the last preparation, so turning the paper back needs a new one
    // before they are counted or printed.
    l.rep.Prepare();
    ASSERT_EQ(l.rep.PageCount(), 2);

    // The print dialog's page range and copies reach the printer.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("impresso.pdf"));
    printer.setCopyCount(2);
    // From page 2 to page 2 in two copies: the output has two pages, both of them the listing's
    // second.
    l.rep.PrintToPrinter(printer, 2, 2);
    QStringList pages = reporttest::PdfPages(dir.filePath("impresso.pdf"));
    ASSERT_EQ(pages.size(), 2);
    for (const QString &p : pages) {
        EXPECT_TRUE(p.contains(QRegularExpression("Página:\\s+2\\b")));
        EXPECT_TRUE(p.contains("Total geral:"));
    }

    // Print() goes through the dialog hook; a cancelled dialog prints nothing.
    auto keep = TReport::PrintDialogHook();
    int asked = 0;
    TReport::PrintDialogHook() = [&](QPrinter &, int pageCount) {
        ++asked;
        EXPECT_EQ(pageCount, 2);
        // False stands for a cancelled dialog, so Print() must return without printing.
        return false;
    };
    l.rep.DeviceType = "Printer";
    l.rep.Print();
    TReport::PrintDialogHook() = keep;
    EXPECT_EQ(asked, 1);

    l.rep.DeviceType = "PDFFile";
    // For this device the file name comes from TextFileName and no dialog is asked; the hook has
    // been restored by now.
    l.rep.TextFileName = dir.filePath("device.pdf");
    l.rep.Print();
    EXPECT_EQ(reporttest::PdfPages(dir.filePath("device.pdf")).size(), 2);
}

TEST(ReportEngine, NumberAndDateFormats) {
    struct Case { const char *mask; double value; const char *want; };
    // Masks use a comma for thousands and a point for decimals, while the results have them the
    // Brazilian way round. A value that rounds to zero loses its minus sign, "#" drops unused
    // decimals together with the separator, and a second section after ";" formats negatives
    // without a sign of their own.
    const Case cases[] = {
        {"##,###,##0.00", 1234567.891, "1.234.567,89"},
        {"##,###,##0.00", 0, "0,00"},
        {"#,##0.00", -5, "-5,00"},
        {"#,##0.00", -0.001, "0,00"},
        {"0000", 7, "0007"},
        {"#.## Kb", 1.5, "1,5 Kb"},
        {"#.## bytes", 512, "512 bytes"},
        {"Total:,0", 1234, "Total:1.234"},
        {"#,##0.00;(#,##0.00)", -12.5, "(12,50)"},
    };
    for (const Case &c : cases) EXPECT_EQ(FormatNumber(c.mask, c.value), c.want) << c.mask << " " << c.value;
    // Month 3 and minute 5 differ, so a mix-up between them would show, and the single digits show
    // the zero padding.
    QDateTime t(QDate(2024, 3, 9), QTime(14, 5, 7));
    EXPECT_EQ(FormatDateTime("dd/mm/yyyy", t), "09/03/2024");
    EXPECT_EQ(FormatDateTime("dd/mm/yyyy hh:nn:ss", t), "09/03/2024 14:05:07");
    // After hh, "mm" means minutes and gives 05; in "dd/mm/yyyy" the same letters gave the month,
    // 03.
    EXPECT_EQ(FormatDateTime("hh:mm", t), "14:05");
    // quoted text and month names as the grid shows them
    EXPECT_EQ(FormatDateTime("mmmm 'de' yyyy", t), "março de 2024");
    // Reports and grids must show the same value alike, so the two formatters are compared
    // directly, here for dates and below for numbers.
    EXPECT_EQ(FormatDateTime("mmmm 'de' yyyy", t), data::FormatDateTime("mmmm 'de' yyyy", t));
    EXPECT_EQ(FormatNumber("##,###,##0.00", 1234567.891), data::FormatFloat("##,###,##0.00", 1234567.891));
}

TEST(ReportEngine, GroupsReprintOrStartPagesAndPageOfPages) {
    auto ds = Titles();
    {
        Listing l(ds.get());
        // FindBand gives the general band type. The cast holds because the listing made QRGroup1
        // with AddGroup.
        static_cast<TRGroup *>(l.rep.FindBand("QRGroup1"))->ReprintOnNewPage = true;
        auto *pp = l.rep.Band(TBandType::rbPageFooter)->Add<TRSysData>("QRSysData3");
        pp->Data = TSysDataType::qrsPageOfPages;
        // The text goes in front of the page data: "Folha " and then "1 de 2". The first page
        // already needs the total, which is known once the whole report is laid out.
        pp->Text = "Folha ";
        pp->Left = 80;
        pp->Top = 2;
        pp->Width = 30;
        QTemporaryDir dir;
        l.rep.ExportToPdf(dir.filePath("r.pdf"));
        QStringList pages = reporttest::PdfPages(dir.filePath("r.pdf"));
        ASSERT_EQ(pages.size(), 2);
        EXPECT_TRUE(pages[1].contains(QRegularExpression("Região:\\s+SUL")));   // reprinted
        EXPECT_TRUE(pages[0].contains("Folha 1 de 2"));
        EXPECT_TRUE(pages[1].contains("Folha 2 de 2"));
    }
    {
        Listing l(ds.get());
        // The first group must not force a page of its own, or an empty sheet would precede NORTE
        // and the count would be three.
        l.rep.FindBand("QRGroup1")->ForceNewPage = true;
        ASSERT_TRUE(l.rep.Prepare());
        ASSERT_EQ(l.rep.PageCount(), 2);   // each region on a page of its own
        EXPECT_TRUE(l.rep.Pages(0).Texts().contains("NORTE"));
        EXPECT_FALSE(l.rep.Pages(0).Texts().contains("SUL"));
        EXPECT_TRUE(l.rep.Pages(1).Texts().contains("SUL"));
    }
}

TEST(ReportEngine, RichTextAndImagesReachThePdf) {
    auto q = reporttest::Query("SELECT 1 AS n");
    TReport rep;
    rep.DataSet = q.get();
    TRBand *det = rep.AddBand(TBandType::rbDetail, "Detalhe");
    det->Height = 10;
    auto *rt = det->Add<TRRichText>("R");
    rt->Html = "<p><b>Cláusula</b> primeira: o pagamento será feito em <i>30 dias</i>.</p>"
               "<p>Segundo parágrafo com mais texto para ocupar outra linha do documento.</p>";
    rt->Width = 60;
    // Far too low for two paragraphs at a width of 60 mm, so the item has to grow and move the
    // summary down.
    rt->Height = 5;
    auto *img = det->Add<TRImage>("I");
    // The picture is 120 x 60 pixels but is drawn at 40 x 20 mm; the last check finds the original
    // pixel size in the PDF, so stretching does not resample it.
    img->Picture = QImage(120, 60, QImage::Format_RGB32);
    img->Picture.fill(Qt::blue);
    img->Left = 120;
    img->Width = 40;
    img->Height = 20;
    img->Stretch = true;
    auto *after = rep.AddBand(TBandType::rbSummary, "Fim");
    after->AddLabel("L", "depois do texto", 0, 0);
    ASSERT_TRUE(rep.Prepare());
    double richBottom = 0, labelTop = 0;
    for (auto &op : rep.Pages(0).ops) {
        if (op.kind == TROp::RichText) richBottom = op.rect.bottom();
        if (op.text == "depois do texto") labelTop = op.rect.top();
    }
    EXPECT_GT(richBottom, 10 + 10);   // grew beyond its 5 mm
    EXPECT_GE(labelTop + 1e-6, richBottom);
    QTemporaryDir dir;
    rep.ExportToPdf(dir.filePath("rt.pdf"));
    // Line breaks can fall between any two words of the wrapped text, so all white space is folded
    // into single spaces before the search.
    const QString text = reporttest::PdfPages(dir.filePath("rt.pdf")).join(' ').simplified();
    EXPECT_TRUE(text.contains("Cláusula primeira")) << text.toStdString();
    EXPECT_TRUE(text.contains("depois do texto"));
    QProcess p;
    p.start("pdfimages", {"-list", dir.filePath("rt.pdf")});
    p.waitForFinished(30000);
    EXPECT_TRUE(QString::fromUtf8(p.readAllStandardOutput()).contains(QRegularExpression("\\s120\\s+60\\s")));
}

TEST(ReportEngine, PrintDialogOfTheDialogsServiceCanCancel) {
    auto ds = Titles();
    Listing l(ds.get());
    ui::ScriptedDialogs dlg;
    // The false makes the scripted answer a cancelled dialog.
    dlg.AnswerPrint("", false);
    l.rep.DeviceType = "Printer";
    l.rep.Print();   // cancelled: nothing goes to a printer, no error
    // The pages remain prepared although nothing was printed.
    EXPECT_TRUE(l.rep.Prepared());
}

TEST(ReportEngine, CustomPaperAndFramedItems) {
    auto q = reporttest::Query("SELECT 'R$ 1.500,00' AS valor");
    TReport rep;
    rep.DataSet = q.get();
    rep.Page.PaperSize = TPaperSize::Custom;
    rep.Page.CustomSize = QSizeF(180, 80);   // a cheque-sized slip
    rep.Page.LeftMargin = rep.Page.RightMargin = rep.Page.TopMargin = rep.Page.BottomMargin = 5;
    TRBand *det = rep.AddBand(TBandType::rbDetail, "Detalhe");
    auto *v = det->AddDBText("D_Valor", q.get(), "VALOR", 120, 2, 45);
    v->Frame.DrawTop = v->Frame.DrawBottom = v->Frame.DrawLeft = v->Frame.DrawRight = true;
    ASSERT_TRUE(rep.Prepare());
    EXPECT_EQ(rep.Pages(0).size, QSizeF(180, 80));
    int lines = 0;
    for (auto &op : rep.Pages(0).ops)
        if (op.kind == TROp::Shape) ++lines;
    // Each side of the frame is a shape operation of its own, and nothing else in this report
    // draws one.
    EXPECT_EQ(lines, 4);
    QTemporaryDir dir;
    // At 72 points to 25.4 mm, 180 mm is about 510.2 points and 80 mm about 226.8, so the pattern
    // below leaves room for either rounding.
    rep.ExportToPdf(dir.filePath("cheque.pdf"));
    // 180 x 80 mm in points.
    EXPECT_TRUE(reporttest::PdfInfo(dir.filePath("cheque.pdf")).contains(QRegularExpression("Page size:\\s+51[01](\\.\\d+)? x 22[67](\\.\\d+)? pts")))
        << reporttest::PdfInfo(dir.filePath("cheque.pdf")).toStdString();
    EXPECT_TRUE(reporttest::PdfPages(dir.filePath("cheque.pdf")).value(0).contains("R$ 1.500,00"));
}

TEST(ReportEngine, PaintBoxDrawsInterleaved2of5Bars) {
    // "12": start, the pair's bars from 1 (wnnnw) interleaved with the spaces
    // from 2 (nwnnw), stop. Each narrow element is one unit (4 px), wide 3.
    auto q = reporttest::Query("SELECT '12' AS barras UNION ALL SELECT '34' ORDER BY 1");
    TReport rep;
    rep.DataSet = q.get();
    TRBand *det = rep.AddBand(TBandType::rbDetail, "Detalhe");
    auto *pb = det->Add<TRPaintBox>("Barras");
    pb->DataField = "BARRAS";
    pb->Painter = [](QPainter &p, const QRectF &r, const QString &t) { PaintInterleaved2of5(p, r, t); };
    ASSERT_TRUE(rep.Prepare());
    QStringList texts;
    // Points into the page's own list of operations, so the report must not be prepared again
    // while it is in use.
    const TROp *first = nullptr;
    for (auto &op : rep.Pages(0).ops)
        if (op.kind == TROp::Custom) {
            texts << op.text;
            if (!first) first = &op;
        }
    EXPECT_EQ(texts, (QStringList{"12", "34"}));
    ASSERT_NE(first, nullptr);

    // The width is counted in units: 4 for the start, 9 for each of the two digits (three narrow
    // and two wide elements) and 5 for the stop, 27 in all, at 4 pixels each.
    QImage img(27 * 4, 10, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        first->painter(p, QRectF(0, 0, img.width(), img.height()), first->text);
    }
    // One row of pixels is read as runs of equal colour: capitals for bars, small letters for
    // spaces.
    QString runs;
    int x = 0;
    while (x < img.width()) {
        const bool black = qGray(img.pixel(x, 5)) < 128;
        int n = 0;
        while (x < img.width() && (qGray(img.pixel(x, 5)) < 128) == black) ++x, ++n;
        // A narrow element is 4 pixels and a wide one 12, so a limit of 6 tells them apart even
        // with an edge a pixel off.
        runs += QString(black ? (n > 6 ? "W" : "N") : (n > 6 ? "w" : "n"));
    }
    // start NnNn | 1 bars W N N N W with 2 spaces n w n n w | stop W n N
    EXPECT_EQ(runs, "NnNn" "WnNwNnNnWw" "WnN");
}

TEST(ReportEngine, Interleaved2of5BarsReadBackAtAnyWidth) {
    // A slip's 44 digits and an odd count (read back with its leading zero),
    // at one pixel a narrow element and stretched, on a white margin.
    const QString slip = "00193373700000001000500940144816060680935031";
    // The code takes digits in pairs, one in the bars and one in the spaces, so five digits are
    // filled up to 012345.
    for (const auto &[digits, read] : {std::pair<QString, QString>{slip, slip}, {"12345", "012345"}}) {
        // Nine units per digit plus nine for start and stop make one pixel per unit: 405 for 44
        // digits, 63 for six. At 1600 a unit is not a whole number of pixels, about 3.95 for the
        // slip.
        for (int width : {int(read.size()) * 9 + 9, 1600}) {
            QImage img(width + 60, 100, QImage::Format_RGB32);
            img.fill(Qt::white);
            {
                QPainter p(&img);
                // The 30 pixels left white on each side are the quiet zone a reader needs to find
                // the start and the stop.
                PaintInterleaved2of5(p, QRectF(30, 20, width, 60), digits);
            }
            QTemporaryDir dir;
            const QString png = dir.filePath("barras.png");
            ASSERT_TRUE(img.save(png));
            QProcess zbar;
            // All symbologies are turned off and just this one back on, so a reading as another
            // code cannot pass; --raw leaves out the type in front of the digits.
            zbar.start("zbarimg", {"--raw", "-q", "-Sdisable", "-Si25.enable", png});
            ASSERT_TRUE(zbar.waitForFinished(30000));
            EXPECT_EQ(QString::fromLatin1(zbar.readAllStandardOutput()).trimmed(), read)
                << digits.toStdString() << " at " << width << " px";
        }
    }
}

TEST(ReportEngine, RecordsFromOnNeedDataAndTextsFromOnPrint) {
    const QStringList recibos = {"Recibo 1", "Recibo 2", "Recibo 3"};
    // Starts before the first entry because the callback advances first and then compares: 0, 1
    // and 2 give a record, and 3 ends the report.
    int atual = -1;
    TReport rep;
    rep.OnNeedData = [&](TReport *, bool &more) { more = ++atual < recibos.size(); };
    TRBand *det = rep.AddBand(TBandType::rbDetail, "Detalhe");
    auto *l = det->AddLabel("L", QString(), 0, 0, 60);
    // Replaces the label's empty text at print time with the entry that OnNeedData has just moved
    // to.
    l->OnPrint = [&](TRItem *, QString &v) { v = recibos.value(atual); };
    auto *n = det->Add<TRSysData>("N");
    // Numbers the detail records from 1, even without a dataset behind them.
    n->Data = TSysDataType::qrsDetailNo;
    n->Text = "nº ";
    n->Left = 100;
    ASSERT_TRUE(rep.Prepare());
    const QStringList t = rep.Pages(0).Texts();
    // Texts come out record by record, and within a record in the order the items were added.
    EXPECT_EQ(t, (QStringList{"Recibo 1", QStringLiteral("nº 1"), "Recibo 2", QStringLiteral("nº 2"), "Recibo 3",
                              QStringLiteral("nº 3")}));
}

TEST(ReportEngine, ReprintedGroupHeaderThatForcesANewPagePrintsOnce) {
    auto ds = Titles();
    Listing l(ds.get());
    auto *g = static_cast<TRGroup *>(l.rep.FindBand("QRGroup1"));
    // The two options meet here: the header forces the new page itself, and that page must not
    // then reprint it as a continued group.
    g->ReprintOnNewPage = true;
    g->ForceNewPage = true;
    ASSERT_TRUE(l.rep.Prepare());
    int headers = 0;
    // Counts texts equal to the header's label, so the footer's "Total da região:" is not
    // included.
    for (int p = 0; p < l.rep.PageCount(); ++p) headers += int(l.rep.Pages(p).Texts().count(QStringLiteral("Região:")));
    // NORTE on page 1, SUL on page 2: once each, not again as a reprint.
    EXPECT_EQ(l.rep.PageCount(), 2);
    EXPECT_EQ(headers, 2);
    EXPECT_EQ(int(l.rep.Pages(1).Texts().count(QStringLiteral("Região:"))), 1);
}
