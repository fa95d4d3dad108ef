// TF_PesquisaGlobal5Report: the lookup dialog that returns a list: active and
// inactive rows, and several rows chosen through a SEL column.
#pragma once

#include "frame/forms/C_PesquisaGlobal5.h"

#include <memory>

struct TParametrosPesquisa {
    QString Sql;
    QVariant ResultField = 1;
    QVariant DefaultField = 2;
    QVariant DefaultOperator = 3;
    QString nomeCampoAtivo;
    pgStyle Style = pgWordSearch;
    bool utilizaMultiplasSelecao = false;
};

class TF_PesquisaGlobal5Report : public TPesquisaBase {
    UI_CLASS(TF_PesquisaGlobal5Report, ui::TForm)
public:
    explicit TF_PesquisaGlobal5Report(ui::TComponent *AOwner);
    ~TF_PesquisaGlobal5Report() override;

    TParametrosPesquisa parametrosPesquisa;

    ui::TSpeedButton *B_Localiza = nullptr;
    ui::TPanel *pnlAtivo = nullptr, *pnlMultiplasSelecao = nullptr;
    ui::TCheckBox *chkAtivos = nullptr, *chkInativos = nullptr;
    ui::TSpeedButton *b_SelecionarTodos = nullptr, *b_DesmarcarTodos = nullptr, *b_InverterSelecao = nullptr;
    ui::TColumn *grdColunSelecionado = nullptr, *grdAtivo = nullptr;
    ui::TColumn *grdColunas[10] = {};
    std::unique_ptr<data::TUpdateSQL> UpdSelecao;
    bool Pesquisando = false;

    // The chosen values; null when the dialog was cancelled.
    std::unique_ptr<QStringList> Open();
    void ResetaParametros() { parametrosPesquisa = TParametrosPesquisa(); }

    virtual void FormShow(ui::TObject *Sender);
    virtual void B_LocalizaClick(ui::TObject *Sender);
    void MarcaTodos(int modo); // 1 all, 0 none, -1 swap

private:
    QString colunaAtivo_; // the exact column name, empty when none
    bool preparando_ = false;
};

extern TF_PesquisaGlobal5Report *F_PesquisaGlobal5Report;
