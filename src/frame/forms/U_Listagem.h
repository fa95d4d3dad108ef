// Grid listings: a report built at run time with one column per column of a
// grid on the screen, so that every browse screen can print what it shows.
#pragma once

#include "frame/forms/U_Relatorio_Default.h"
#include "frame/forms/U_Relatorio_Default5.h"
#include "platform/ui/Grids.h"

// What a listing takes from a grid column.
struct ColunaListagem {
    QString titulo;
    QString campo;
    int largura = 64;   // pixels
    report::TAlignment alinhamentoTitulo = report::TAlignment::taLeftJustify;
    report::TAlignment alinhamento = report::TAlignment::taLeftJustify;
};

// The page moves 328 design pixels to the right when a listing turns to
// landscape (the width A4 gains).
constexpr double kDeslocamentoPaisagem = report::PixelsToMM(328);

class TF_Listagem : public TF_Relatorio_Default {
public:
    TF_Listagem();
    report::TRBand *ColumnHeaderBand1 = nullptr;
    report::TRBand *DetailBand1 = nullptr;

    // The visible columns of the grid, with their title's and their own alignment.
    void CriaRelatorio(ui::TDBGrid *grid);
    // The columns that were left out (they do not fit even in landscape).
    QStringList ColunasOmitidas;

private:
    friend struct MontaListagem;
};

class TF_Listagem5 : public TF_Relatorio_Default5 {
public:
    TF_Listagem5();
    report::TRBand *DetailBand1 = nullptr;
    report::TRBand *ColumnHeaderBand1 = nullptr;

    // Every column of the data grid; numbers right-aligned.
    void CriaRelatorio(ui::TDBGrid *grid);
    // Every column of the table view; numbers, texts and date-times right-aligned.
    void CriaRelatorio(ui::TcxGridDBTableView *cxGridTV);
    // A banded view (its bands are a table view here): only its visible columns.
    void CriaRelatorioBandas(ui::TcxGridDBTableView *cxGridBDTV);
    QStringList ColunasOmitidas;

private:
    void DaVisao(ui::TcxGridDBTableView *view, bool soVisiveis);
};

extern TF_Listagem *F_Listagem;
extern TF_Listagem5 *F_Listagem5;
