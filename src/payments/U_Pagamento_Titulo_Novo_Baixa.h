// TF_Pagamento_Titulo_Novo_Baixa: the write-off dialog. It completes the
// payment transaction the payment screen opened (account, movement kind,
// bank history, document, date, payee), shows the work lines and, on "&OK",
// writes the payment and settles the titles in one database transaction.
#pragma once

#include "frame/forms/C_Filter.h"
#include "platform/data/Data.h"
#include "platform/ui/Ui.h"

#include <functional>

class TF_Pagamento_Titulo_Novo;
class TF_Pagamento_Titulo_Novo_Baixa_Adiantamento;
class TF_Pagamento_Titulo_Novo_Baixa_Credito;
class TLeitorChequeBaixa;
class TChequesVariosBaixa;
class TChequesTerceirosBaixa;
class TF_Pagamento_Titulo_Novo_Baixa_Detalhe;

class TF_Pagamento_Titulo_Novo_Baixa : public TFilter {
    UI_CLASS(TF_Pagamento_Titulo_Novo_Baixa, TFilter)
public:
    explicit TF_Pagamento_Titulo_Novo_Baixa(ui::TComponent *AOwner);
    ~TF_Pagamento_Titulo_Novo_Baixa() override;

    ui::TDBEdit *dbNumeroConta, *dbEspMov, *dbHistBanc, *dbDocumento, *dbNominal, *dbTcValor, *dbNumeroRecibo;
    ui::TDBDateEdit *dbdDataBaixa, *dbdVencimento;
    ui::TLabel *lblNomeConta, *lblBanco, *lblAgencia, *lblHistorico, *lblTcValor;
    ui::TSpeedButton *b_conta, *b_especie, *b_historico;
    ui::TCheckBox *CbDtVencimento, *CheckNumRecibo;
    ui::TDBGrid *GridTitulos;
    ui::TLabel *Label9;             // "Total": the lines' net amounts
    ui::TLabel *lblTotalCompValor;  // "Total a Compensar"
    ui::TLabel *lblLiquidoValor;    // "Líquido": still to pay
    ui::TLabel *lblDescIndice;
    // Advances of a write-off of type 'A'.
    ui::TGroupBox *GrpAdiantamentos;
    ui::TDBGrid *GridAdiantamentos;
    ui::TSpeedButton *B_AdicionarAdiantamento, *B_ExcluirAdiantamento;
    data::TQuery Q_Adiantamentos;
    data::TUpdateSQL Upd_Adiantamentos;
    data::TDataSource DS_Adiantamentos;

    // The titles list: a title added, the current line changed or removed
    // (through the details dialog).
    TF_Pagamento_Titulo_Novo_Baixa_Detalhe *DialogoDetalhe;
    ui::TSpeedButton *B_Adiciona, *B_Modifica, *B_Exclui;
    void B_AdicionaClick(ui::TObject *Sender);
    void B_ModificaClick(ui::TObject *Sender);
    void B_ExcluiClick(ui::TObject *Sender);

    // What the suppliers being paid hold: paid advances and pending credits
    // (their labels open the lists), and the open advance balances.
    TF_Pagamento_Titulo_Novo_Baixa_Adiantamento *DialogoAdiantamento;
    TF_Pagamento_Titulo_Novo_Baixa_Credito *DialogoCredito;
    ui::TLabel *lblExistemAdiantamentos, *lblExistemCreditos;
    ui::TGroupBox *pnlSaldoAdiantamento;
    ui::TMemo *memSaldoAdiantamento;
    data::TQuery Q_SaldoFornecedorAdiantamento;
    void lblExistemAdiantamentosClick(ui::TObject *Sender);
    void lblExistemCreditosClick(ui::TObject *Sender);
    // Type 'A': an advance chosen for the current line.
    void B_AdicionarAdiantamentoClick(ui::TObject *Sender);

    // IVA retention voucher (country 5860): its number, the retention total.
    ui::TPanel *pnlComprovanteRetencao;
    ui::TDBEdit *dbNumeroComprovante;
    ui::TLabel *lblTotalRetencao, *lblCifraRetencao;
    data::TQuery Q_ComprovanteRetencao;
    data::TUpdateSQL Upd_ComprovanteRetencao;
    data::TDataSource DS_ComprovanteRetencao;
    data::TQuery Q_Imprime_Comprovante_Retencao;
    int existe_retencao = 0;
    data::Currency valor_retencao;
    qint64 ChaveComprovante() const;
    void AtualizaTotalRetencao();
    void DefinePapelComprovante();
    void ImprimeComprovanteRetencao();

    // Offset against the party's receivable titles (key list 7).
    ui::TGroupBox *Pn_CompensacaoFinanceira;
    ui::TDBGrid *GridCompensacao;
    ui::TSpeedButton *btn_AdicionaCompensacao, *btn_ExcluiCompensacao;
    data::TQuery Q_Titulo_Compensacao;
    data::TDataSource DS_Titulo_Compensacao;

    // The CMC-7 reader that chooses the paying account from a cheque.
    TLeitorChequeBaixa *Leitor = nullptr;
    // A payment by cheque split into several cheques; the fractional liquidation.
    TChequesVariosBaixa *ChequesVarios = nullptr;
    // Type 'T': the received cheques chosen to pay the titles.
    TChequesTerceirosBaixa *ChequesTerceiros = nullptr;

    QString operacao;               // 'N': a new write-off
    QString new_value;              // account number as last left
    QVariant v_sequencialConta;     // account chosen in the lookup
    int v_codigo_indice = 0;        // currency of the account
    double codigo_fornecedor = 0;
    int idPagamentoAdiantamento = 0;
    data::Currency TotalCompensacao;
    bool CompensouTitulosReceber = false;

    void FormShow(ui::TObject *Sender);
    void B_OKClick(ui::TObject *Sender) override;
    void B_CancelaClick(ui::TObject *Sender) override;

    // Exit rules (a null sender: run by other rules, without the messages
    // that only a user leaving the edit gets).
    void dbNumeroContaExit(ui::TObject *Sender);
    void dbEspMovExit(ui::TObject *Sender);
    void dbHistBancExit(ui::TObject *Sender);
    void dbDocumentoExit(ui::TObject *Sender);
    // "Valor Câmbio" left: the lines in foreign currency at the typed rate.
    void dbTcValorExit(ui::TObject *Sender);
    // The account lookup (F3 in the account edit).
    void b_contaClick(ui::TObject *Sender);
    // The movement-kind and bank-history lookups (F3 in their edits).
    void b_especieClick(ui::TObject *Sender);
    void b_historicoClick(ui::TObject *Sender);
    // The checks the confirmation runs again.
    void ValidaEspecie();
    void ValidaHistorico();

    // Advance rows (type 'A').
    void AbreAdiantamentos();
    void InsereAdiantamento(double sequencialAdiantamento, data::Currency valorAbertoAdiantamento);
    void B_ExcluirAdiantamentoClick(ui::TObject *Sender);
    data::Currency SomaValorLiquido();
    data::Currency TotalAdiantamentos();

    // Offset: the open total of key list 7 capped at "Total", shown beside
    // "Total a Compensar" (0 when not above 0); the list of key list 7; its
    // titles' choice; the removal of the current one; the offset itself
    // (key lists 7 and 10, then the database's offset of the lines).
    data::Currency CalculaTotalCompensar();
    void AbreCompensacao();
    void btn_AdicionaCompensacaoClick(ui::TObject *Sender);
    void btn_ExcluiCompensacaoClick(ui::TObject *Sender);
    void GravaEncontroContas();
    // "Total" from the lines, "Líquido" after the offset; for 'CD' "&OK"
    // only while nothing is left to pay.
    void AtualizaTotais();

    // The receipt offered after a write-off.
    static std::function<void(TF_Pagamento_Titulo_Novo *)> &ImprimeRecibo();

private:
    TF_Pagamento_Titulo_Novo *tela() const;
    QString TipoBaixa() const;      // TIPO of the chosen write-off type
    // Confirmation, paths 1 and 3: the offset, then the settlement of what it
    // left (false: nothing was left, or the type is 'CD').
    bool LiquidaPagamento();
    // Confirmation with received cheques (type 'T'): the stored lines, a bill
    // and its link per title, then the cheques' liquidation, all in one
    // transaction; a failure leaves nothing of it and the dialog open.
    void LiquidaChequesTerceiros();
    // The current work line appended to the stored lines `g`, dated with the
    // line's own date or with the write-off date.
    void GravaLinhaTransacao(data::TQuery &g, bool dataDaLinha);
    // A failed write: the stored lines and the voucher discarded, the
    // transaction row back in edit; with a message, the error shown.
    void DesfazGravacao(const std::exception *erro);
    // The lines must share the first one's supplier, company and currency
    // (the message of the first difference).
    void ConfereLinhasCompensacao();
    // Opening: asks for an offset when a line's party has open receivables.
    bool OfereceCompensacao();
    void EscolheTitulosCompensacao();
    void HabilitaOKCompensacao();
    // The exchange-rate field for an account in index `a` (the current line's title).
    void AjustaCambio(int a);
    // Every line again in the payment currency `a`, or at the factor `fator`
    // (only the lines in foreign currency); the lines saved and reopened.
    void RecalculaLinhas(int a, const QString &fator);
    // Whether a title in index `x` is in a foreign currency for the rate.
    bool MoedaEstrangeira(int x) const;
    bool adiantamento_ = false;
    bool InseriuCompensacaoUltima_ = false;
};

extern TF_Pagamento_Titulo_Novo_Baixa *F_Pagamento_Titulo_Novo_Baixa;
