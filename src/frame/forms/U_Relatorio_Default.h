// TF_Relatorio_Default: the common page of the module's simple banded
// reports: A4 portrait in millimetres, the company logo and the title in the
// page header, the line, the system's name, the printing date and the page
// number in the footer. Derived reports add their bands.
#pragma once

#include "platform/report/Preview.h"
#include "platform/report/Report.h"

class TF_Relatorio_Default : public report::TReport {
public:
    TF_Relatorio_Default();
    ~TF_Relatorio_Default() override = default;

    report::TRBand *QRBand2 = nullptr;   // page header
    report::TRImage *QRImage1 = nullptr;
    report::TRLabel *QRLabel1 = nullptr;
    report::TRShape *QRShape1 = nullptr;
    report::TRBand *QRBand4 = nullptr;   // page footer
    report::TRShape *QRShape2 = nullptr;
    report::TRLabel *QRLabel4 = nullptr, *QRLabel5 = nullptr, *QRLabel6 = nullptr;
    report::TRSysData *QRSysData1 = nullptr, *QRSysData2 = nullptr;

    // Before the report prints: the company's logo, once per report.
    void QuickRepBeforePrint(report::TReport *Sender, bool &PrintReport);
    // The engine's preview, maximised and zoomed to fit.
    void PreviewModal() { Preview(); }

protected:
    void CarregaLogotipo();
};

// The logo loader (the current company's logo); replaceable for tests.
std::function<QImage()> &LogotipoDoRelatorio();

// What both common pages share.
namespace relatorio {
// A4 portrait in millimetres, the header on the first page and the footer on
// the last, nothing printed for an empty dataset.
void PaginaComum(report::TReport &r);
// The company's logo into an enabled image not loaded yet (tag 0 -> 1); a
// failure leaves the image empty.
void CarregaLogotipo(report::TRImage *imagem);
// The footer texts at `top` mm: the system's name (QRLabel4), "Emissão:"
// (QRLabel5) with the printing time (QRSysData1), "Página:" (QRLabel6) with the
// page number (QRSysData2).
void MontaRodape(report::TRBand *band, const QString &sistema, double top, report::TRLabel *&QRLabel4,
                 report::TRLabel *&QRLabel5, report::TRSysData *&QRSysData1, report::TRLabel *&QRLabel6,
                 report::TRSysData *&QRSysData2);
} // namespace relatorio
