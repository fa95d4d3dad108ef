/*
 * Builds the second common page from the same shared setup, footer and logo helpers, with a
 * right-aligned title and the footer line below its texts. The logo load is hooked to both the
 * report's and the page header's before-print events, and the image's Tag turns the repeated calls
 * into no-ops.
 */
#include "frame/forms/U_Relatorio_Default5.h"

#include "frame/forms/U_Relatorio_Default.h"

TF_Relatorio_Default5::TF_Relatorio_Default5() {
    using namespace report;
    relatorio::PaginaComum(*this);
    ReportTitle = "Visualização";
    const double w = BandWidth();

    QRBand2 = AddBand(TBandType::rbPageHeader, "QRBand2");
    QRBand2->Height = 20;
    QRLabel1 = QRBand2->AddLabel("QRLabel1", "Título do Relatório", 45, 6, w - 45);
    QRLabel1->Alignment = TAlignment::taRightJustify;
    QRLabel1->Font.Size = 14;
    QRLabel1->Font.Bold = true;
    QRImage1 = QRBand2->Add<TRImage>("QRImage1");
    QRImage1->Top = 1;
    QRImage1->Width = 40;
    QRImage1->Height = 16;
    QRImage1->Stretch = true;
    QRShape2 = QRBand2->AddHorLine("QRShape2", 18, w);

    QRBand4 = AddBand(TBandType::rbPageFooter, "QRBand4");
    QRBand4->Height = 9;
    relatorio::MontaRodape(QRBand4, " VORNA - Sistemas Corporativos", 1, QRLabel4, QRLabel5, QRSysData1, QRLabel6,
                           QRSysData2);
    // Changed after MontaRodape, which creates the item and sets this pointer.
    QRSysData2->Alignment = TAlignment::taRightJustify;
    ShapeRodape = QRBand4->AddHorLine("ShapeRodape", 6, w);

    BeforePrint = [this](TReport *s, bool &p) { QuickRepBeforePrint(s, p); };
    // This second hook still loads the logo when a derived report replaces the report-level
    // handler, or enables the image only after that handler has run.
    QRBand2->BeforePrint = [this](TRBand *s, bool &p) { QRBand2BeforePrint(s, p); };
}

void TF_Relatorio_Default5::CarregaLogotipo() { relatorio::CarregaLogotipo(QRImage1); }

void TF_Relatorio_Default5::QuickRepBeforePrint(report::TReport *, bool &) { CarregaLogotipo(); }
void TF_Relatorio_Default5::QRBand2BeforePrint(report::TRBand *, bool &) { CarregaLogotipo(); }
