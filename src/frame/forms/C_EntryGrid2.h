// TF_EntryGrid2: the list window of a register: a grid over the main query,
// the toolbar with new, change, delete, filter, print and exit, and the
// user's rights applied to those buttons.
#pragma once

#include "frame/forms/C_FiltroSql.h"
#include "platform/ui/Ui.h"

#include <functional>
#include <vector>

// The newer listing of the first of `grid`, `view` and `bandas` that is set
// (a banded view lists only its visible columns), titled `titulo`, in its
// preview; the report is freed afterwards, also on error. None set: nothing.
void MostraListagem5(ui::TDBGrid *grid, ui::TcxGridDBTableView *view, ui::TcxGridDBTableView *bandas,
                     const QString &titulo);

class TF_EntryGrid2 : public ui::TForm {
    UI_CLASS(TF_EntryGrid2, ui::TForm)
public:
    explicit TF_EntryGrid2(ui::TComponent *AOwner);

    data::TQuery *MainTable = nullptr;
    data::TQuery *MainTableFiltro = nullptr;
    QString SQL_INICIAL_Filtro;
    QString ULTIMO_CRITERIO_Filtro;
    QString ULTIMO_ORDER_BY_Filtro;
    QString ULTIMA_CONDICAO_EXTRA;
    bool NO_Insert = false, NO_Update = false, NO_Delete = false;
    ui::TDBGrid *Grid = nullptr;
    ui::TcxGridDBTableView *cxGridTV = nullptr;
    ui::TcxGridDBTableView *cxGridBandTV = nullptr;
    QString Log_Vorna;

    ui::TPanel *Panel_ToolBar = nullptr;
    ui::TSpeedButton *B_Novo = nullptr, *B_Altera = nullptr, *B_Exclui = nullptr, *B_Filtro = nullptr,
                     *B_Print = nullptr, *B_Sair = nullptr;
    ui::TPopupMenu *PopupMenu1 = nullptr;
    ui::TMenuItem *Novo1 = nullptr, *Altera1 = nullptr, *Exclui1 = nullptr, *Filtro1 = nullptr,
                  *Imprime1 = nullptr, *Sair1 = nullptr, *Permisses1 = nullptr;

    void SetMaintableFiltro(data::TQuery *Query) { MainTableFiltro = Query; }
    QString GetCriterioFiltro() const { return ULTIMO_CRITERIO_Filtro; }
    QString GetSQLPrincipal() const { return SQL_INICIAL_Filtro; }
    // The filter with `Condicao` as its extra condition, without the dialog.
    void AplicaFiltro(const QString &Condicao);
    // Re-reads the current row of MainTable and shows the database values.
    void AtualizaValueFields(const QString &ChaveUnica);
    // Title click: sorts by the column, a second click descending.
    void OnCliqueTitulo(ui::TColumn *Column);

    virtual void FormCreate(ui::TObject *Sender);
    virtual void FormShow(ui::TObject *Sender);
    virtual void FormDestroy(ui::TObject *Sender);
    virtual void FormKeyPress(ui::TObject *Sender, char &Key);
    virtual void B_NovoClick(ui::TObject *Sender) {}
    virtual void B_AlteraClick(ui::TObject *Sender) {}
    virtual void B_ExcluiClick(ui::TObject *Sender) {}
    virtual void B_FiltroClick(ui::TObject *Sender);
    virtual void B_PrintClick(ui::TObject *Sender);
    virtual void B_SairClick(ui::TObject *Sender);

private:
    void Filtra(const QString *condicao);
};

// Sorts the column's query by it, always ascending (whole-text cut).
void OrdenaPelaColuna(ui::TDBGrid *Grid, ui::TColumn *Column);
