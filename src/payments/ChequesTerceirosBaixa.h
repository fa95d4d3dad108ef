// The received cheques chosen to pay a write-off of type 'T': the panel
// "Cheques Selecionados" of the write-off dialog (key list 9), its
// "Adicionar" (the search dialog) and "Exclui", and their updated total.
#pragma once

#include "platform/data/Currency.h"
#include "platform/data/Data.h"
#include "platform/ui/Ui.h"

class TF_Pagamento_Titulo_Novo_Baixa;

class TChequesTerceirosBaixa : public ui::TComponent {
    UI_CLASS(TChequesTerceirosBaixa, ui::TComponent)
public:
    explicit TChequesTerceirosBaixa(TF_Pagamento_Titulo_Novo_Baixa *dialogo);

    ui::TGroupBox *Pn_ChequesSelecionados = nullptr;
    ui::TDBGrid *GridChequesSelecionados = nullptr;
    ui::TSpeedButton *btn_AdicionaCheque = nullptr, *btn_ExcluiCheque = nullptr;
    ui::TLabel *lblTotalCheques = nullptr, *lblQtdCheques = nullptr;
    data::TQuery Q_ChequesSelecionados;
    data::TDataSource DS_ChequesSelecionados;

    // The panel for type 'T' (its list reopened); hidden for the others.
    void EspecieAlterada(const QString &tipoBaixa);
    void AbreSelecionados();
    void btn_AdicionaChequeClick(ui::TObject *Sender);
    void btn_ExcluiChequeClick(ui::TObject *Sender);
    // TOTAL_VALOR: the updated value of every listed cheque.
    data::Currency TotalValor() const { return total_; }
    qint64 Quantidade() const { return quantidade_; }

    // The liquidation of the listed cheques for payment transaction
    // `transacao` with write-off type `tipoBaixa`: key lists 10 and 2, a new
    // liquidation key, then the three steps below. It runs inside the
    // write-off's transaction; the caller commits or rolls back.
    void Liquida(qint64 transacao, qint64 tipoBaixa);
    // After a failure: the liquidation cancelled and key lists 2 and 10 emptied.
    void DesfazLiquidacao();
    void gera_transacao_liquidacao_chq(double id);
    void gera_transacao_tipo_baixa_chq(double id);
    void liquidacao_Cheques(double id);
    void cancel_transacaoliquidacao_chq();
    double v_id_transacao_liquidacao = 0;

private:
    TF_Pagamento_Titulo_Novo_Baixa *dialogo_;
    qint64 tipoBaixa_ = 0;
    data::Currency total_;
    qint64 quantidade_ = 0;
};
