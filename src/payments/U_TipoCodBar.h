// The bar-code kinds of a bank and their field layouts: the kind screen
// TF_TipoCodBar, the layout-row screen TF_Config_Boleto and the dialog that
// copies a kind with its layout to another bank.
#pragma once

#include "frame/forms/C_DetailGrid2.h"
#include "frame/forms/C_Filter.h"
#include "platform/data/Data.h"
#include "platform/ui/Ui.h"

class TF_Banco_Detalhe;
class TF_Config_Boleto;

// A column of VORNA_FIN.TITULO_PAGAR_MODALIDADE (the name compared without case).
bool CampoDaModalidade(const QString &nome);

class TF_TipoCodBar : public TF_DetailGrid2 {
    UI_CLASS(TF_TipoCodBar, TF_DetailGrid2)
public:
    TF_TipoCodBar(ui::TComponent *AOwner, TF_Banco_Detalhe *Banco);

    TF_Banco_Detalhe *Banco = nullptr;
    data::TQuery Q_Config_Boleto;
    data::TUpdateSQL Upd_Config_Boleto;
    data::TDataSource DS_Config_Boleto;
    ui::TDBEdit *dbCodigo = nullptr, *dbDescricao = nullptr;
    ui::TDBCheckBox *dbPadrao = nullptr;
    ui::TDBGrid *GridConfig = nullptr;
    ui::TSpeedButton *B_AdicionaConfig = nullptr, *B_ModificaConfig = nullptr, *B_ExcluiConfig = nullptr;
    TF_Config_Boleto *Config = nullptr;

    void FormCreate(ui::TObject *Sender) override;
    void FormShow(ui::TObject *Sender) override;
    void ChamaCadastroConfigBoleto(ui::TObject *Sender);
    void AbreConfig();
    qint64 TipoAtual() const;
    // Deletes the current kind of `tipos`: a kind with layout rows asks once
    // and loses rows and kind in one transaction.
    void ExcluiTipo(data::TQuery *tipos);
    void Q_TipoCodBarAfterInsert(data::TDataSet *DataSet);
    void Q_TipoCodBarBeforePost(data::TDataSet *DataSet);
};

class TF_Config_Boleto : public TF_DetailGrid2 {
    UI_CLASS(TF_Config_Boleto, TF_DetailGrid2)
public:
    TF_Config_Boleto(ui::TComponent *AOwner, TF_TipoCodBar *Tipo);

    TF_TipoCodBar *Tipo = nullptr;
    ui::TDBEdit *dbOrdem = nullptr, *dbCampo = nullptr, *dbDescricao = nullptr, *dbPosicao = nullptr,
                *dbTamanho = nullptr;
    ui::TSpeedButton *sbCampo = nullptr;
    ui::TDBRadioGroup *dbTipo = nullptr;   // 0 "Código Barra", 1 "Linha Digitável"

    void FormShow(ui::TObject *Sender) override;
    void dbCampoExit(ui::TObject *Sender);
    void sbCampoClick(ui::TObject *Sender);
    void Q_Config_BoletoAfterInsert(data::TDataSet *DataSet);
    void Q_Config_BoletoBeforePost(data::TDataSet *DataSet);
};

class TF_Copia_Config_Boleto : public TFilter {
    UI_CLASS(TF_Copia_Config_Boleto, TFilter)
public:
    explicit TF_Copia_Config_Boleto(ui::TComponent *AOwner);

    qint64 codigoBancoOrigem = 0;
    qint64 idTipoCodBarOrigem = 0;
    ui::TLabel *lblBancoOrigem = nullptr, *lblTipoOrigem = nullptr, *lblNomeDestino = nullptr;
    ui::TEdit *edBancoDestino = nullptr;
    ui::TSpeedButton *sbBancoDestino = nullptr;

    void FormShow(ui::TObject *Sender);
    void edBancoDestinoExit(ui::TObject *Sender);
    void sbBancoDestinoClick(ui::TObject *Sender);
    void B_OKClick(ui::TObject *Sender) override;
};

extern TF_TipoCodBar *F_TipoCodBar;
extern TF_Config_Boleto *F_Config_Boleto;
