// TF_FiltroGlobal2: the filter dialog of the TF_EntryGrid5 screens: rows of
// criteria (connector, field, operator, one or two values) that replace what
// follows the "/* Clausula WHERE */" line of the screen's query. Fields come
// only from the query's columns, operators from the fixed list, and values
// go as bound parameters.
#pragma once

#include "frame/forms/C_FiltroSql.h"
#include "platform/ui/Ui.h"

#include <memory>
#include <vector>

// An empty row set from DUAL with the criteria columns, kept only in the
// cache (its update statements do nothing); shared by the dialog and the
// browse screens that keep the criteria between two uses.
void PreparaQueryCriterio(data::TQuery *q, data::TUpdateSQL *upd);
// Reopens `destino` empty and appends a copy of every row of `origem`.
void CopiaCriterios(data::TQuery *origem, data::TQuery *destino);

class TF_FiltroGlobal2 : public ui::TForm {
    UI_CLASS(TF_FiltroGlobal2, ui::TForm)
public:
    explicit TF_FiltroGlobal2(ui::TComponent *AOwner);
    ~TF_FiltroGlobal2() override;

    // The values of the screen query's parameters, by name and position.
    std::vector<filtro::Parametro> ParametersValues;
    QString CampoDefault;
    bool OK = false;

    std::unique_ptr<data::TQuery> Q_Criterio;
    std::unique_ptr<data::TDataSource> DS_Criterio;
    std::unique_ptr<data::TUpdateSQL> Upd_Criterio;
    std::unique_ptr<data::TQuery> QryTeste;

    ui::TPanel *Panel_ToolBar = nullptr;
    ui::TSpeedButton *B_OK = nullptr, *B_Cancela = nullptr;
    ui::TLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
    // The criteria rows (eight visible rows).
    ui::TDBGrid *DBCtrlGrid1 = nullptr;
    ui::TDBComboBox *DBComboBox3 = nullptr, *DBComboBox1 = nullptr, *DBComboBox2 = nullptr;
    ui::TDBEdit *DBEdit1 = nullptr, *DBEdit2 = nullptr;
    // The navigator: insert and delete only; deletes without asking.
    ui::TPanel *DBNavigator1 = nullptr;
    ui::TSpeedButton *B_InsereCriterio = nullptr, *B_ExcluiCriterio = nullptr;

    // Shows the dialog; on OK rewrites and opens the query and sets OK.
    void Filtro(data::TQuery *Query);

    virtual void B_OKClick(ui::TObject *Sender);
    virtual void B_CancelaClick(ui::TObject *Sender);

private:
    void NovaLinha(data::TDataSet *ds);
    void OperadorMudou(data::TField *f);
    void AjustaValores();
    void AjustaEditores();
    data::TQuery *query_ = nullptr;
};
