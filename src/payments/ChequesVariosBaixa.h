// Several cheques and the fractional liquidation of a cheque in the
// write-off dialog: a payment by cheque ("CHE") split into cheques of one
// chosen value (work rows of TEMP_PAG_CHEQUES, edited in a grid until the
// confirmation settles the payment with them), and the limit of a fractional
// liquidation stored with the transaction. Both per company, by
// VORNA_FIN.PARAMETROS.
#pragma once

#include "platform/data/Currency.h"
#include "platform/data/Data.h"
#include "platform/ui/Ui.h"

#include <QStringList>

class TF_Pagamento_Titulo_Novo_Baixa;

// The split of `total` into cheques of `valor` (above 0): how many, and the
// value of the last one (the remainder, or `valor` when nothing remains).
struct RateioCheques {
    qint64 quantidade = 0;
    data::Currency ultima;
};
RateioCheques Rateia(data::Currency valor, data::Currency total);

// The documents of the cheques with ids `quantidade` down to 1: from the
// typed number upwards when the document is a whole number, else the
// document itself on each.
QStringList DocumentosCheques(const QString &documento, qint64 quantidade);

class TChequesVariosBaixa : public ui::TComponent {
    UI_CLASS(TChequesVariosBaixa, ui::TComponent)
public:
    explicit TChequesVariosBaixa(TF_Pagamento_Titulo_Novo_Baixa *dialogo);

    ui::TPanel *pnlQtdCheques = nullptr;
    ui::TLabel *lblQtdCheques = nullptr;   // "Qtd Cheques"
    ui::TEdit *EdtValor = nullptr;         // "Valor Cheque"
    ui::TGroupBox *grpCheques = nullptr;
    ui::TDBGrid *GridCheques = nullptr;
    ui::TGroupBox *grpLiqFracionada = nullptr;
    ui::TCheckBox *cbLiqChequeFracionada = nullptr;
    ui::TLabel *lblValorLimite = nullptr;
    ui::TDBEdit *dbValorLimiteLiqCheque = nullptr;
    data::TQuery Q_Cheques;
    data::TUpdateSQL Upd_Cheques;
    data::TDataSource DS_Cheques;

    // The local company's parameters (0 without a parameter row).
    data::Currency valor_limite_cobranca;
    int liquida_varios_cheques = 0;
    bool liquidacao_cheque_fracionada = false;

    // Opening of the dialog: the parameters read, the tick cleared, both
    // rules applied.
    void Prepara(qint64 empresaLocal, const QString &tipoBaixa);
    // After the movement kind is left (types other than 'A').
    void EspecieAlterada(const QString &tipoBaixa);
    void AtualizaLiquidacaoFracionada();
    void OfereceDivisao(const QString &tipoBaixa);
    void EdtValorExit(ui::TObject *Sender);
    void ConfereValorCheques();
    void RateiaCheques(data::Currency valor);
    // Whether the cheques may pay: their sum is "Total" to the cent and,
    // for a post-dated payment, each has its due date.
    bool ValidaListaCheques();
    // The cheque list is in use (the payment is split).
    bool ListaVisivel() const;
    // The cheque value typed (false when it is not an amount above 0).
    bool ValorCheque(data::Currency &valor) const;

private:
    TF_Pagamento_Titulo_Novo_Baixa *dialogo_;
    void AbreCheques();
};
