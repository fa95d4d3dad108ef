// TF_FiltroGlobal: the filter dialog of the TF_EntryGrid2 screens. The user
// writes a criterion (with the help of field and operator buttons) and picks
// sort fields; the result wraps the screen's unfiltered query. The criterion
// is read with the filter grammar and its values go as bound parameters.
#pragma once

#include "frame/forms/C_FiltroSql.h"
#include "platform/ui/Ui.h"

#include <memory>
#include <optional>
#include <vector>

class TF_FiltroGlobal : public ui::TForm {
    UI_CLASS(TF_FiltroGlobal, ui::TForm)
public:
    explicit TF_FiltroGlobal(ui::TComponent *AOwner);
    ~TF_FiltroGlobal() override;

    data::TQuery *MTable = nullptr;
    QString SQL_MAINTABLE;
    QString CONDICAO_EXTRA;
    QString StrWhere;
    QString ResultCommand;
    // One entry per parameter of MTable (name, data type, value), followed by
    // the criterion's own parameters once OK ran.
    std::vector<filtro::Parametro> ParametersValues;
    int ParametersCount = 0;

    ui::TPanel *Panel_ToolBar = nullptr;
    ui::TSpeedButton *B_OK = nullptr, *B_Cancela = nullptr;
    ui::TPageControl *PageControl1 = nullptr;
    ui::TTabSheet *TabSheet1 = nullptr, *TabSheet2 = nullptr;
    ui::TListBox *ListFieldWhere = nullptr;
    ui::TMemo *MemoWhere = nullptr;
    ui::TSpeedButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr;
    ui::TGroupBox *GroupBox1 = nullptr;
    ui::TSpeedButton *SpeedButton3 = nullptr, *SpeedButton4 = nullptr, *SpeedButton5 = nullptr,
                     *SpeedButton6 = nullptr, *SpeedButton7 = nullptr, *SpeedButton8 = nullptr,
                     *SpeedButton9 = nullptr, *SpeedButton10 = nullptr, *SpeedButton11 = nullptr,
                     *SpeedButton12 = nullptr, *SpeedButton13 = nullptr, *SpeedButton14 = nullptr,
                     *SpeedButton15 = nullptr, *SpeedButton16 = nullptr;
    ui::TListBox *ListFieldOrder = nullptr, *ListFieldOrderSelect = nullptr;
    ui::TCheckBox *ckDesc = nullptr;
    ui::TSpeedButton *B_adiciona = nullptr, *B_Remove = nullptr;
    std::unique_ptr<data::TQuery> Query1;

    // Returns the new query text on OK (with Oculto, when the OK step ran
    // without showing the dialog), else the query's current text.
    QString Filtro(data::TQuery *Query, bool Oculto);
    // The pieces the operator buttons append to the memo ("" appends nothing).
    QString Expressao(const QString &Titulo, const QString &Operador);
    QString ExpressaoLike(int Opcao);
    // True once the OK step succeeded.
    bool Confirmado() const { return ok_; }

    virtual void B_OKClick(ui::TObject *Sender);
    virtual void B_CancelaClick(ui::TObject *Sender);
    void PeriodoClick(ui::TObject *Sender);
    void B_adicionaClick(ui::TObject *Sender);
    void B_RemoveClick(ui::TObject *Sender);

private:
    QList<filtro::Campo> Campos() const;
    std::optional<filtro::Campo> CampoSelecionado() const;
    void Acrescenta(const QString &texto);
    bool ok_ = false;
};
