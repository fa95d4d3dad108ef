#include "frame/forms/U_Relatorio_Default5.h"

#include "frame/forms/U_Relatorio_Default.h"

TF_Relatorio_Default5::TF_Relatorio_Default5() {
    using namespace report;
    Name = "QuickRep1";
    ReportTitle = "Visualização";
    Page.PaperSize = TPaperSize::A4;
    Page.Orientation = TOrientation::poPortrait;
    Options.FirstPageHeader = true;
    Options.LastPageFooter = true;
    PrintIfEmpty = false;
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
    QRShape2 = QRBand2->Add<TRShape>("QRShape2");
    QRShape2->Shape = TShapeType::qrsHorLine;
    QRShape2->Top = 18;
    QRShape2->Height = 2;
    QRShape2->Width = w;

    QRBand4 = AddBand(TBandType::rbPageFooter, "QRBand4");
    QRBand4->Height = 9;
    QRLabel4 = QRBand4->AddLabel("QRLabel4", " VORNA - Sistemas Corporativos", 0, 1);
    QRLabel4->Font.Size = 7;
    QRLabel5 = QRBand4->AddLabel("QRLabel5", "Emissão:", 100, 1, 14);
    QRLabel5->Font.Size = 7;
    QRSysData1 = QRBand4->Add<TRSysData>("QRSysData1");
    QRSysData1->Data = TSysDataType::qrsDateTime;
    QRSysData1->Left = 115;
    QRSysData1->Top = 1;
    QRSysData1->Width = 35;
    QRSysData1->Font.Size = 7;
    QRLabel6 = QRBand4->AddLabel("QRLabel6", "Página:", 165, 1, 12);
    QRLabel6->Font.Size = 7;
    QRSysData2 = QRBand4->Add<TRSysData>("QRSysData2");
    QRSysData2->Data = TSysDataType::qrsPageNumber;
    QRSysData2->Alignment = TAlignment::taRightJustify;
    QRSysData2->Left = 178;
    QRSysData2->Top = 1;
    QRSysData2->Width = 12;
    QRSysData2->Font.Size = 7;
    ShapeRodape = QRBand4->Add<TRShape>("ShapeRodape");
    ShapeRodape->Shape = TShapeType::qrsHorLine;
    ShapeRodape->Top = 6;
    ShapeRodape->Height = 2;
    ShapeRodape->Width = w;

    BeforePrint = [this](TReport *s, bool &p) { QuickRepBeforePrint(s, p); };
    QRBand2->BeforePrint = [this](TRBand *s, bool &p) { QRBand2BeforePrint(s, p); };
}

void TF_Relatorio_Default5::CarregaLogotipo() {
    if (!QRImage1->Enabled || QRImage1->Tag != 0) return;
    QRImage1->Tag = 1;
    try {
        QRImage1->Picture = LogotipoDoRelatorio()();
    } catch (...) {
        QRImage1->Picture = QImage();
    }
}

void TF_Relatorio_Default5::QuickRepBeforePrint(report::TReport *, bool &) { CarregaLogotipo(); }
void TF_Relatorio_Default5::QRBand2BeforePrint(report::TRBand *, bool &) { CarregaLogotipo(); }
