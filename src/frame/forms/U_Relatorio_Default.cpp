/*
 * Supplies the page setup, logo loading and footer shared by the common report pages, and builds
 * one such page in the TF_Relatorio_Default constructor. The logo is not read at construction: the
 * before-print handler loads it through a replaceable function, and the image's Tag records that
 * the attempt was made.
 */
#include "frame/forms/U_Relatorio_Default.h"

#include "frame/U_Rotinas_Banco.h"

// Returns a reference to one function object kept for the whole run, so assigning to the result
// changes the loader for all later logo loads. The default turns a null result into an empty
// image.
std::function<QImage()> &LogotipoDoRelatorio() {
    static std::function<QImage()> f = [] {
        std::unique_ptr<QImage> img = LogotipoEmpresa();
        return img ? *img : QImage();
    };
    return f;
}

namespace relatorio {

// Call this before reading BandWidth(), since the paper size and orientation set here decide the
// width that the bands are laid out on.
void PaginaComum(report::TReport &r) {
    r.Name = "QuickRep1";
    r.Page.PaperSize = report::TPaperSize::A4;
    r.Page.Orientation = report::TOrientation::poPortrait;
    r.Options.FirstPageHeader = true;
    r.Options.LastPageFooter = true;
    r.PrintIfEmpty = false;
}

void CarregaLogotipo(report::TRImage *imagem) {
    if (!imagem->Enabled || imagem->Tag != 0) return;
    // Marked before the attempt, so a loader that fails is not tried again for this image.
    imagem->Tag = 1;
    try {
        // The first pair of parentheses fetches the loader, the second calls it.
        imagem->Picture = LogotipoDoRelatorio()();
    } catch (...) {
        // A report without the logo is still the report.
        imagem->Picture = QImage();
    }
}

// Fills the caller's own pointers through the reference parameters. The items run left to right
// without overlap: the time covers 115 to 150, the page label 165 to 177, and the page number
// starts at 178.
void MontaRodape(report::TRBand *band, const QString &sistema, double top, report::TRLabel *&QRLabel4,
                 report::TRLabel *&QRLabel5, report::TRSysData *&QRSysData1, report::TRLabel *&QRLabel6,
                 report::TRSysData *&QRSysData2) {
    using report::TSysDataType;
    QRLabel4 = band->AddLabel("QRLabel4", sistema, 0, top);
    QRLabel5 = band->AddLabel("QRLabel5", "Emissão:", 100, top, 14);
    QRSysData1 = band->AddSysData("QRSysData1", TSysDataType::qrsDateTime, 115, top, 35);
    QRLabel6 = band->AddLabel("QRLabel6", "Página:", 165, top, 12);
    QRSysData2 = band->AddSysData("QRSysData2", TSysDataType::qrsPageNumber, 178, top, 12);
    for (report::TRItem *i : std::initializer_list<report::TRItem *>{QRLabel4, QRLabel5, QRSysData1, QRLabel6, QRSysData2})
        i->Font.Size = 7;
}

} // namespace relatorio

TF_Relatorio_Default::TF_Relatorio_Default() {
    using namespace report;
    relatorio::PaginaComum(*this);
    const double w = BandWidth();

    QRBand2 = AddBand(TBandType::rbPageHeader, "QRBand2");
    QRBand2->Height = 20;
    QRImage1 = QRBand2->Add<TRImage>("QRImage1");
    QRImage1->Left = 0;
    QRImage1->Top = 1;
    QRImage1->Width = 40;
    QRImage1->Height = 16;
    QRImage1->Stretch = true;
    // The title box begins 5 mm past the 40 mm logo and takes the rest of the band.
    QRLabel1 = QRBand2->AddLabel("QRLabel1", "Título do Relatório", 45, 6, w - 45);
    QRLabel1->Font.Size = 14;
    QRLabel1->Font.Bold = true;
    QRShape1 = QRBand2->AddHorLine("QRShape1", 18, w);

    QRBand4 = AddBand(TBandType::rbPageFooter, "QRBand4");
    QRBand4->Height = 9;
    QRShape2 = QRBand4->AddHorLine("QRShape2", 0, w);
    relatorio::MontaRodape(QRBand4, "VORNA - Sistemas Corporativos", 3, QRLabel4, QRLabel5, QRSysData1, QRLabel6,
                           QRSysData2);

    // A derived report that assigns its own BeforePrint replaces this handler and must call
    // CarregaLogotipo itself to keep the logo.
    BeforePrint = [this](TReport *s, bool &p) { QuickRepBeforePrint(s, p); };
}

void TF_Relatorio_Default::CarregaLogotipo() { relatorio::CarregaLogotipo(QRImage1); }

void TF_Relatorio_Default::QuickRepBeforePrint(report::TReport *, bool &) { CarregaLogotipo(); }
