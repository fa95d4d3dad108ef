// TF_PesquisaGlobal: the oldest lookup dialog: the caller's whole query in a
// grid, an optional search word bound to :WordSearch, and the chosen row's
// values. Also the clause-split title sort that many grids call.
#pragma once

#include "platform/ui/Ui.h"

#include <memory>

class TF_PesquisaGlobal : public ui::TForm {
    UI_CLASS(TF_PesquisaGlobal, ui::TForm)
public:
    explicit TF_PesquisaGlobal(ui::TComponent *AOwner);
    ~TF_PesquisaGlobal() override;

    std::unique_ptr<data::TQuery> Query;
    std::unique_ptr<data::TDataSource> DataSource1;
    int ResultField = 1;
    bool WordSearch = false;
    QVariantList Results;

    ui::TPanel *Panel_ToolBar = nullptr;
    ui::TSpeedButton *B_OK = nullptr, *B_Cancela = nullptr;
    ui::TPanel *Panel_Pesquisa = nullptr;
    ui::TEdit *Word_Search = nullptr;
    ui::TSpeedButton *B_Pesquisa = nullptr;
    ui::TLabel *Label1 = nullptr;
    ui::TRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton3 = nullptr;
    ui::TDBGrid *DBGrid1 = nullptr;
    ui::TPopupMenu *PopupMenu1 = nullptr, *PopupMenu2 = nullptr;
    ui::TMenuItem *Pesquisar1 = nullptr, *OK1 = nullptr, *Cancela1 = nullptr, *Pesquisar2 = nullptr;

    // Shows the dialog; on OK the value of column ResultField (1-based) of
    // the chosen row, else null. Closes Query.
    QVariant Open();
    QVariant GetResults(int index) const;

    virtual void FormShow(ui::TObject *Sender);
    virtual void B_PesquisaClick(ui::TObject *Sender);
    virtual void DBGrid1TitleClick(ui::TColumn *Column);
};

extern TF_PesquisaGlobal *F_PesquisaGlobal;

// Title click of a grid over a query: splits the text at its first "where"
// and "order by" and sorts by the column, toggling on the same column.
void CliqueTituloGrid(ui::TDBGrid *Grid, ui::TColumn *Column);

// The parts the newer lookup dialogs share.
namespace pesquisa {
// Chooses the current row (OK) from the grid's double click or Enter.
void LigaEscolha(ui::TCustomForm *form, ui::TDBGrid *grid);
// The dialog's window (w x h), its query on the database with its data
// source, and the toolbar with OK and Cancela.
void MontaDialogo(ui::TForm *form, int w, int h, data::TQuery *query, data::TDataSource *ds,
                  ui::TPanel *&Panel_ToolBar, ui::TSpeedButton *&B_OK, ui::TSpeedButton *&B_Cancela);
// The read-only grid filling the dialog, over `ds`; choosing a row ends it.
ui::TDBGrid *GradeDeEscolha(ui::TCustomForm *form, data::TDataSource *ds);
// The OK and Cancela items (on `menu`) and the toolbar buttons: each ends the
// dialog with its result.
void LigaOkCancela(ui::TCustomForm *form, ui::TPopupMenu *menu, ui::TSpeedButton *B_OK,
                   ui::TSpeedButton *B_Cancela, ui::TMenuItem *&OK1, ui::TMenuItem *&Cancela1);
// Enter in the search field clicks `item`.
void EnterClica(ui::TEdit *edit, ui::TMenuItem *const &item);
} // namespace pesquisa
