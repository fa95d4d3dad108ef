// The reversal of a paid title's payment by a counter-entry (the paid list's
// "Estorna&r") and the payment screen's tab "Baixas Estornadas": the
// reversals of a period with their titles, and undoing one.
#pragma once

#include "frame/forms/C_Filter.h"
#include "platform/data/Data.h"
#include "platform/ui/Ui.h"

class TF_Pagamento_Titulo_Novo;
class TPagamentoPagos;

// Asks for the reversal's date, bank history and movement species of the
// paid list's current movement and title, and reverses it in one transaction.
class TF_Pagamento_Titulo_Novo_Estornar : public TFilter {
    UI_CLASS(TF_Pagamento_Titulo_Novo_Estornar, TFilter)
public:
    TF_Pagamento_Titulo_Novo_Estornar(ui::TComponent *AOwner, TPagamentoPagos *Pagos);
    TPagamentoPagos *Pagos = nullptr;
    ui::TcxDateEdit *cxDateEdit1 = nullptr;
    ui::TEdit *NumEdit1 = nullptr, *EdtEspecie = nullptr;
    ui::TLabel *lbhistorico = nullptr, *DBText1 = nullptr, *DBText2 = nullptr, *DBText3 = nullptr;
    ui::TSpeedButton *b_historico = nullptr, *B_Especie = nullptr;

    void NumEdit1Exit(ui::TObject *Sender);
    void EdtEspecieExit(ui::TObject *Sender);
    void b_historicoClick(ui::TObject *Sender);
    void B_EspecieClick(ui::TObject *Sender);
    void B_OKClick(ui::TObject *Sender) override;

private:
    qint64 historicoLido_ = 0;   // the history whose species the edit shows
};

// The tab "Baixas Estornadas" of a payment screen.
class TPagamentoEstornos : public ui::TComponent {
    UI_CLASS(TPagamentoEstornos, ui::TComponent)
public:
    explicit TPagamentoEstornos(ui::TComponent *AOwner);
    TF_Pagamento_Titulo_Novo *Tela = nullptr;
    data::TQuery Qr_Estorno, Qr_TitulosEstornos;
    data::TDataSource DS_Estorno, DS_TitulosEstornos;
    ui::TTabSheet *TabBaixasEstornadas = nullptr;
    ui::TcxDateEdit *Edt_DataInicial = nullptr, *Edt_DataFinal = nullptr;
    ui::TSpeedButton *SpB_BaixasEstornadas = nullptr, *SpdB_DesfazerBaixa = nullptr;
    ui::TDBGrid *grdEstorno = nullptr, *grdDetalhes = nullptr;
    ui::TLabel *lblRodape = nullptr;

    void Monta(TF_Pagamento_Titulo_Novo *tela);
    void SpB_BaixasEstornadasClick(ui::TObject *Sender);
    void Qr_EstornoAfterScroll(data::TDataSet *DataSet);
    void SpdB_DesfazerBaixaClick(ui::TObject *Sender);
};

// The reversal tab of a payment screen (null when it has none).
TPagamentoEstornos *EstornosDaTela(TF_Pagamento_Titulo_Novo *tela);
// Builds the reversal tab and ties "Estorna&r" of the paid list to its dialog.
void MontaAbaEstornos(TF_Pagamento_Titulo_Novo *tela, TPagamentoPagos *pagos);
// "Estorna&r": the dialog for the paid list's current movement and title;
// both lists are reloaded when it ends with OK.
void EstornaPagamento(TPagamentoPagos *pagos);
