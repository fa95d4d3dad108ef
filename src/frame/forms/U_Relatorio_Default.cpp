#include "frame/forms/U_Relatorio_Default.h"

#include "frame/U_Rotinas_Banco.h"

std::function<QImage()> &LogotipoDoRelatorio() {
    static std::function<QImage()> f = [] {
        std::unique_ptr<QImage> img = LogotipoEmpresa();
        return img ? *img : QImage();
    };
    return f;
}

TF_Relatorio_Default::TF_Relatorio_Default() {
    using namespace report;
    Name = "QuickRep1";
    Page.PaperSize = TPaperSize::A4;
    Page.Orientation = TOrientation::poPortrait;
    Options.FirstPageHeader = true;
    Options.LastPageFooter = true;
    PrintIfEmpty = false;
    const double w = BandWidth();

    QRBand2 = AddBand(TBandType::rbPageHeader, "QRBand2");
    QRBand2->Height = 20;
    QRImage1 = QRBand2->Add<TRImage>("QRImage1");
    QRImage1->Left = 0;
    QRImage1->Top = 1;
    QRImage1->Width = 40;
    QRImage1->Height = 16;
    QRImage1->Stretch = true;
    QRLabel1 = QRBand2->AddLabel("QRLabel1", "Título do Relatório", 45, 6, w - 45);
    QRLabel1->Font.Size = 14;
    QRLabel1->Font.Bold = true;
    QRShape1 = QRBand2->Add<TRShape>("QRShape1");
    QRShape1->Shape = TShapeType::qrsHorLine;
    QRShape1->Top = 18;
    QRShape1->Height = 2;
    QRShape1->Width = w;

    QRBand4 = AddBand(TBandType::rbPageFooter, "QRBand4");
    QRBand4->Height = 9;
    QRShape2 = QRBand4->Add<TRShape>("QRShape2");
    QRShape2->Shape = TShapeType::qrsHorLine;
    QRShape2->Height = 2;
    QRShape2->Width = w;
    QRLabel4 = QRBand4->AddLabel("QRLabel4", "VORNA - Sistemas Corporativos", 0, 3);
    QRLabel4->Font.Size = 7;
    QRLabel5 = QRBand4->AddLabel("QRLabel5", "Emissão:", 100, 3, 14);
    QRLabel5->Font.Size = 7;
    QRSysData1 = QRBand4->Add<TRSysData>("QRSysData1");
    QRSysData1->Data = TSysDataType::qrsDateTime;
    QRSysData1->Left = 115;
    QRSysData1->Top = 3;
    QRSysData1->Width = 35;
    QRSysData1->Font.Size = 7;
    QRLabel6 = QRBand4->AddLabel("QRLabel6", "Página:", 165, 3, 12);
    QRLabel6->Font.Size = 7;
    QRSysData2 = QRBand4->Add<TRSysData>("QRSysData2");
    QRSysData2->Data = TSysDataType::qrsPageNumber;
    QRSysData2->Left = 178;
    QRSysData2->Top = 3;
    QRSysData2->Width = 12;
    QRSysData2->Font.Size = 7;

    BeforePrint = [this](TReport *s, bool &p) { QuickRepBeforePrint(s, p); };
}

void TF_Relatorio_Default::CarregaLogotipo() {
    if (!QRImage1->Enabled || QRImage1->Tag != 0) return;
    QRImage1->Tag = 1;
    try {
        QRImage1->Picture = LogotipoDoRelatorio()();
    } catch (...) {
        // A report without the logo is still the report.
        QRImage1->Picture = QImage();
    }
}

void TF_Relatorio_Default::QuickRepBeforePrint(report::TReport *, bool &) { CarregaLogotipo(); }
