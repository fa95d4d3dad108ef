// TF_EntryGrid5: the newer list window of a register, with its own main
// query, the filter criteria kept between two uses of the filter dialog and
// buttons that follow the rights and the rows.
#pragma once

#include "frame/forms/C_EntryGrid2.h"
#include "platform/ui/Ui.h"

#include <memory>

// A forward declaration is enough here, since the header holds just a pointer to the dialog.
class TF_FiltroGlobal2;

class TF_EntryGrid5 : public ui::TForm {
    UI_CLASS(TF_EntryGrid5, ui::TForm)
public:
    explicit TF_EntryGrid5(ui::TComponent *AOwner);
    ~TF_EntryGrid5() override;

    // True means the right is denied. FormShow fills all three; insert and delete drive the
    // buttons, while NO_Update is merely stored for the derived screen.
    bool NO_Insert = false, NO_Update = false, NO_Delete = false;
    // These three are not created by this class. Printing uses the first one set, in the order
    // Grid, cxGridTV, cxGridBandTV.
    ui::TDBGrid *Grid = nullptr;
    ui::TcxGridDBTableView *cxGridTV = nullptr;
    ui::TcxGridDBTableView *cxGridBandTV = nullptr;
    QString Log_Vorna;
    // Set while B_FiltroClick is running, null otherwise.
    TF_FiltroGlobal2 *F_FiltroGlobal2 = nullptr;

    // Members are destroyed in reverse order of declaration, so MainTable outlives the data source
    // and the update object that are linked to it.
    std::unique_ptr<data::TQuery> MainTable;
    std::unique_ptr<data::TDataSource> DS_MainTable;
    std::unique_ptr<data::TUpdateSQL> UPD_MainTable;
    std::unique_ptr<data::TQuery> Q_Criterio_Filtro2;
    std::unique_ptr<data::TUpdateSQL> Upd_Criterio;
    ui::TsiLang *siLang_EntryGrid5 = nullptr;

    ui::TPanel *Panel_ToolBar = nullptr;
    ui::TSpeedButton *B_Novo = nullptr, *B_Altera = nullptr, *B_Exclui = nullptr, *B_Localiza = nullptr,
                     *B_Pesquisa_Principal = nullptr, *B_Filtro = nullptr, *B_Print = nullptr,
                     *B_Sair = nullptr;
    ui::TPopupMenu *PopupMenu1 = nullptr;
    ui::TMenuItem *Novo1 = nullptr, *Altera1 = nullptr, *Exclui1 = nullptr, *Filtro1 = nullptr,
                  *Imprime1 = nullptr, *Sair1 = nullptr;

    // Call it again after changing a right or the visibility of a button.
    void Ativa_Desativa_Botoes();
    void CliqueTitulo(ui::TColumn *Column);
    void CliqueTituloCxGrid(ui::TcxGridDBTableView *View, ui::TcxGridDBColumn *Column);

    virtual void FormCreate(ui::TObject *Sender);
    virtual void FormShow(ui::TObject *Sender);
    virtual void FormDestroy(ui::TObject *Sender);
    virtual void FormClose(ui::TObject *Sender, ui::TCloseAction &Action);
    virtual void FormKeyPress(ui::TObject *Sender, char &Key);
    // Empty on purpose of the base: a derived screen supplies new, change and delete.
    virtual void B_NovoClick(ui::TObject *Sender) {}
    virtual void B_AlteraClick(ui::TObject *Sender) {}
    virtual void B_ExcluiClick(ui::TObject *Sender) {}
    virtual void B_LocalizaClick(ui::TObject *Sender);
    virtual void B_FiltroClick(ui::TObject *Sender);
    virtual void B_PrintClick(ui::TObject *Sender);
    virtual void B_SairClick(ui::TObject *Sender);
};
