// TF_Detail_Grid: the old OK/Cancel record window driven by an operation
// letter: N new (stays open for the next row), A change, C view.
#pragma once

#include "platform/ui/Ui.h"

class TF_Detail_Grid : public ui::TForm {
    UI_CLASS(TF_Detail_Grid, ui::TForm)
public:
    explicit TF_Detail_Grid(ui::TComponent *AOwner);

    data::TDataSet *MainTable = nullptr;
    char operation = 0;
    bool press_ok = false;
    ui::TWinControl *FirstTabField = nullptr;
    ui::TWinControl *ObjectField = nullptr;
    QString ObjectFieldClass;

    ui::TPanel *Panel_ToolBar = nullptr, *Panel_TopToolBar = nullptr;
    ui::TSpeedButton *B_OK = nullptr, *B_Cancela = nullptr;

    void NovoRegistro(data::TDataSet *DataSet);
    void AlteraRegistro(data::TDataSet *DataSet);
    void ConsultaRegistro(data::TDataSet *DataSet);

    virtual void FormActivate(ui::TObject *Sender);
    virtual void FormClose(ui::TObject *Sender, ui::TCloseAction &Action);
    virtual void FormKeyPress(ui::TObject *Sender, char &Key);
    virtual void B_OKClick(ui::TObject *Sender);
    virtual void B_CancelaClick(ui::TObject *Sender);

private:
    void Entra(char letra, data::TDataSet *DataSet);
    void Foca();
    void CancelaPendente();
};
