// TF_Relatorio_Default5: the newer common page: the title right-aligned over
// the logo and a line, the footer with the system's name, the printing date
// and the page number on the right, and the line under it.
#pragma once

#include "platform/report/Report.h"

#include <functional>

class TF_Relatorio_Default5 : public report::TReport {
public:
    TF_Relatorio_Default5();

    report::TRBand *QRBand2 = nullptr;
    report::TRLabel *QRLabel1 = nullptr;
    report::TRImage *QRImage1 = nullptr;
    report::TRShape *QRShape2 = nullptr;
    report::TRBand *QRBand4 = nullptr;
    report::TRLabel *QRLabel4 = nullptr, *QRLabel5 = nullptr, *QRLabel6 = nullptr;
    report::TRSysData *QRSysData1 = nullptr, *QRSysData2 = nullptr;
    report::TRShape *ShapeRodape = nullptr;

    void QuickRepBeforePrint(report::TReport *Sender, bool &PrintReport);
    void QRBand2BeforePrint(report::TRBand *Sender, bool &PrintBand);

protected:
    void CarregaLogotipo();
};
