// The payment screen's tab "Títulos Pagos": the bank movements, bill
// payments and payment transactions of a period that paid titles, with the
// titles of the focused row, and the cancellation of a title's payment or of
// the whole row. Built on the screen's page control when the screen is made.
#pragma once

#include "frame/forms/C_Filter.h"
#include "frame/forms/C_Form.h"
#include "platform/data/Data.h"
#include "platform/ui/Ui.h"

#include <QDate>

class TF_Pagamento_Titulo_Novo;
class TFilter5;

namespace pagamentos {

// Which buttons of the paid list the current row allows.
struct BotoesPagos {
    bool cancelarMovimento = false;   // "C&ancelar" beside the movements
    bool cancelarTitulo = false;      // "C&ancelar" beside the titles
    bool modifica = false, estorna = false, detalhe = false;
};
struct LinhaPaga {
    bool existe = false;
    qint64 movimento = 0;       // 0: a bill or a transaction
    QString tipo;               // the write-off type's TIPO
    QString origemLancamento;   // 'LTP' for an offset liquidation
};
BotoesPagos RegraBotoesPagos(const LinhaPaga &l, bool permiteCancelar);

// The user's right to cancel and reverse write-offs (cancelar_liquidacao = 1).
bool PodeCancelarLiquidacao();
// A movement reconciled with the statement (SITUACAO 'C' or a reconciliation date).
bool MovimentoConciliado(qint64 movimento);
// A stored write-off line of the title belongs to a payment transaction with
// an IVA retention voucher.
bool PagamentoComRetencao(qint64 titulo);
// The two selections of a stored payment for "&Modifica": a bank-movement
// row of PAGAMENTO_TITULO and a PAGAMENTO_FATURA row.
QString SqlModificaMovimento();
QString SqlModificaFatura();

} // namespace pagamentos

class TPagamentoPagos : public ui::TComponent {
    UI_CLASS(TPagamentoPagos, ui::TComponent)
public:
    explicit TPagamentoPagos(ui::TComponent *AOwner);

    TF_Pagamento_Titulo_Novo *Tela = nullptr;
    data::TQuery Q_Cheque, Q_Titulo, Q_Pagamento_Fatura;
    data::TDataSource DSQ_Cheque, DSQ_Titulo, DS_Pagamento_Fatura;

    ui::TTabSheet *TabTitulosPagos = nullptr;
    ui::TcxDateEdit *dDataInicial = nullptr, *dDataFinal = nullptr;
    ui::TSpeedButton *b_ExecutaTit = nullptr;
    ui::TDBGrid *cxGridMovimento = nullptr, *cxGridDetalhe = nullptr;
    ui::TLabel *LblQuantidade = nullptr, *LblValorTotal = nullptr;
    ui::TSpeedButton *SpeedButton2 = nullptr;   // "C&ancelar" the row
    ui::TSpeedButton *SpeedButton4 = nullptr;   // "C&ancelar" the title's payment
    ui::TSpeedButton *b_modifica = nullptr, *b_estornar = nullptr, *b_trocar = nullptr,
                     *b_DetalheLiquidacao = nullptr;

    // Builds the tab on the screen and ties it to the screen's page change.
    void Monta(TF_Pagamento_Titulo_Novo *tela);
    void b_ExecutaTitClick(ui::TObject *Sender);
    void Q_ChequeAfterScroll(data::TDataSet *DataSet);
    void AplicaBotoes();
    pagamentos::LinhaPaga LinhaAtual() const;
    void SpeedButton4Click(ui::TObject *Sender);
    void SpeedButton2Click(ui::TObject *Sender);
    bool Cancelou = false;   // the last row cancellation was done (not declined, not refused)
    QString MotivoFalha;     // why executarCancelamento's last cancellation failed (empty: it did not)
    // "&Trocar": a new number for the cheque of the focused movement.
    void b_trocarClick(ui::TObject *Sender);
    // "&Detalhe": what an offset liquidation paid and the receivables it consumed.
    void b_DetalheLiquidacaoClick(ui::TObject *Sender);
    // "&Modifica": the accounts, remark and (bill rows) receipt number of the
    // focused title's stored payment, edited in the write-off details dialog
    // on the screen's line dataset, which keeps this selection until the
    // next write-off restores its own.
    data::TUpdateSQL Upd_Pagamento_Titulo2, Upd_Pagamento_Titulo3;
    void b_modificaClick(ui::TObject *Sender);

private:
    // The titles a conversion paid cannot be cancelled here: true after the message.
    bool RecusaConversao(const QList<qint64> &titulos);
    QList<qint64> TitulosDaLinha();
    // Refuses a title bound to an electronic payment that came back from the
    // bank (with `carteira`, only while its portfolio value is 0 or less).
    void VerificaPagamentoEletronico(const QList<qint64> &titulos, bool carteira);
    // The justification of a cancelled cheque; false when the user gave none.
    bool JustificaCheque();
    void AjustaMovimento(qint64 movimento, bool excluiSemPagamentos);
    void LimpaLinhasGuardadas(qint64 titulo);
    void Recarrega(qint64 movimento);
    // A payment by received cheques undone: its bills and their links, and
    // the liquidation that settled its cheques (they are open again).
    void CancelaChequesTerceiros(qint64 transacao);
    // The payment transaction of the offset liquidation a bill or offset row
    // belongs to (0: none).
    qint64 TransacaoDoEncontro(const pagamentos::LinhaPaga &l);
};

// The justification of a cheque taken out of use, recorded in
// VORNA_FIN.CHEQUE_CANCELADO inside the caller's transaction.
class TF_Pagamento_Titulo_Novo_Cancelar_Cheque;

namespace pagamentos {
// Why a new cheque number cannot replace `atual` in the account (empty when
// it can): digits only, another number than the current one, not used yet by
// a movement or a cancelled cheque of the account.
QString RecusaNumeroCheque(const QString &novo, const QString &atual, qint64 conta);
} // namespace pagamentos

// The exchange of a movement's cheque for a new number: the old number is
// recorded as cancelled with the reason, the movement takes the new one.
class TF_Pagamento_Titulo_Novo_Trocar_Cheque : public TFilter {
    UI_CLASS(TF_Pagamento_Titulo_Novo_Trocar_Cheque, TFilter)
public:
    TF_Pagamento_Titulo_Novo_Trocar_Cheque(ui::TComponent *AOwner, TPagamentoPagos *Pagos);
    TPagamentoPagos *Pagos = nullptr;
    ui::TMemo *mMotivo = nullptr;
    ui::TEdit *eNumeroCheque = nullptr;
    void FormActivate(ui::TObject *Sender);
    void B_OKClick(ui::TObject *Sender) override;
};

// The paid-list tab of a payment screen (null when it has none).
TPagamentoPagos *PagosDaTela(TF_Pagamento_Titulo_Novo *tela);
// Builds it: the screen calls this once it is created.
void MontaAbasPagos(TF_Pagamento_Titulo_Novo *tela);

// The payable titles an offset liquidation settled and the receivable titles
// it used, read-only.
class TF_Pagamento_Titulo_Novo_Delathe_Liquidacao : public TF_Single_Form {
    UI_CLASS(TF_Pagamento_Titulo_Novo_Delathe_Liquidacao, TF_Single_Form)
public:
    explicit TF_Pagamento_Titulo_Novo_Delathe_Liquidacao(ui::TComponent *AOwner);
    data::TQuery Q_Detalhe, Q_Titulo_Compensacao;
    data::TDataSource DS_Detalhe, DS_Titulo_Compensacao;
    ui::TDBGrid *grd_Detalhe = nullptr, *grd_TitulosCompensados = nullptr;
    ui::TLabel *lblSomaDetalhe = nullptr, *lblSomaCompensados = nullptr;
    // Both lists for the payment transaction, with their sums.
    void Abre(qint64 idTransacaoPagamento);
};
extern TF_Pagamento_Titulo_Novo_Delathe_Liquidacao *F_Pagamento_Titulo_Novo_Delathe_Liquidacao;

// The payment screen prepared by an outside caller (a trip closing) for one
// title in F_Pagamento_Titulo_Novo: Tipo 'B' a write-off of the title with
// the write-off type, any other a cancellation of its payment found in the
// paid list from dataBase to today. Desconto is not used. False when the
// screen is missing, the title is refused or not found.
bool InicializaDados(double empresaLocal, double empresa, double sequencialTitulo, double codigoTipoBaixa,
                     double Desconto, const QDate &dataBase, const QString &Tipo);
// "&Baixar" on the prepared title; true when the title is settled.
bool executarBaixa(double sequencialTitulo);
// The row's "C&ancelar" (its question included); true when the title is open again.
bool executarCancelamento(double sequencialTitulo);
