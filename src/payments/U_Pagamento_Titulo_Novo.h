// TF_Pagamento_Titulo_Novo: the treasury screen on which open payable titles
// are found, ticked and written off. It holds the data sets of the payment in
// progress (transaction header, work lines, stored lines), which the
// write-off dialogs reach through F_Pagamento_Titulo_Novo.
#pragma once

#include <deque>

#include "frame/forms/C_Form.h"
#include "payments/CalculoLinhaPagamento.h"
#include "payments/ImpressoraCheque.h"
#include "platform/data/Data.h"
#include "platform/ui/Ui.h"

#include <QDate>
#include <QHash>
#include <QString>

#include <functional>

class TF_Pagamento_Titulo_Novo_Baixa;

class TF_Pagamento_Titulo_Novo : public TF_Single_Form {
    UI_CLASS(TF_Pagamento_Titulo_Novo, TF_Single_Form)
public:
    explicit TF_Pagamento_Titulo_Novo(ui::TComponent *AOwner);
    ~TF_Pagamento_Titulo_Novo() override;

    // Criteria of the list (indices of ComboBox1).
    enum Criterio {
        crChave, crNumeroTitulo, crFornecedor, crPeriodo, crCodigoBarras, crRemessa, crRetencao,
        crOrdemVenda, crReferenciaFrigorifico, crReferenciaCliente
    };

    // ---------------------------------------------------------------- data sets
    data::TQuery Q_Empresa, Q_Local, Q_ParametrosFinanceiro, Q_Titulo_Aberto, Q_Tipo_Baixa;
    data::TUpdateSQL Upd_Titulo_Aberto;
    data::TDataSource DS_Empresa, DS_Local, DS_Titulo_Aberto;
    // The payment in progress.
    data::TQuery Q_Pagamento_Titulo, Q_Transacao, Q_TransacaoPag, Q_DescIndice;
    data::TUpdateSQL Upd_Pagamento_Titulo, Upd_Transacao, Updt_TransacaoPag;
    data::TDataSource DS_Pagamento_Titulo, DS_TransacaoPag;
    // The open advances of the supplier (type 'A').
    data::TQuery Q_TitulosAdiantamento;

    // ---------------------------------------------------------------- controls
    ui::TPageControl *PageControl1;
    ui::TTabSheet *TabTitulosVencidos;
    ui::TDBLookupComboBox *DBLookupComboBox2;   // "Empresa"
    ui::TDBLookupComboBox *DBLookupComboBox1;   // "Local"
    ui::TPanel *Pnl_EmpresaLocal;
    ui::TLabel *LblLocal;
    ui::TComboBox *ComboBox1;                   // "&Critério"
    ui::TEdit *Edit1;                           // title key
    ui::TEdit *Edit4;                           // number, bar code, order, references
    ui::TEdit *Edit3;                           // supplier or retention code
    ui::TLabel *Label2;
    ui::TSpeedButton *b_fornecedor;
    ui::TcxDateEdit *DateEdit1, *DateEdit2;     // period
    ui::TEdit *edtRemessaPagto;
    ui::TSpeedButton *B_RemessaPagto;
    ui::TSpeedButton *b_executa;
    ui::TcxDateEdit *DateEdit3;                 // "&Data Base"
    ui::TEdit *edtIndice;                       // "Moeda"
    ui::TLabel *lblDescricaoIndice;
    ui::TEdit *EdtGrupoEmpenho;
    ui::TLabel *Lbl_DescricaoGrupoEmpenho;
    ui::TEdit *Edit2;                           // "Tipo Baixa"
    ui::TSpeedButton *b_banco;                  // its lookup (F3)
    ui::TLabel *Label5;
    ui::TLabel *lblOrientacao;                  // what the chosen criterion asks for
    ui::TSpeedButton *SpeedButton3;             // "&Baixar"
    ui::TSpeedButton *b_detalhes;               // "&Detalhes"
    ui::TDBGrid *cxGridTitulosAbertos;
    ui::TSpeedButton *SpB_MarcarTodos, *SpB_DesmarcarTodos, *SpB_InverteSelecao;
    ui::TLabel *LbNacional, *LbEstrangeira1, *DBText1, *DBText2;

    // ---------------------------------------------------------------- fields
    double empresa = 0;
    double V_UtilizaEmpresaLocalConformeContaCorrente = 0;
    QString sql_anterior_titulo, sql_anterior;
    int permite_cancelar = 0;
    int imprime_cheque_avulso = 0;
    // The workstation's cheque printer, read when the screen is shown.
    TParametrizacaoImpressoraCheque vParametrizacaoImpressoraCheque;
    int moeda_nacional = 0, moeda_estrangeira1 = 0;
    QString cifra_nacional, cifra_estrangeira1;
    double seqTransacaoPag = 0;
    int indice_conta_default = 0, indice_titulo = 0;
    double codigo_fornecedor = 0;
    int Agrupa = 0;
    pagamentos::ChavesLinha chaves;   // the twelve switches (multa1 ... abatimento2)
    QString conta_ca[2], conta_cd[2]; // account numbers of the financial parameters

    // ---------------------------------------------------------------- operations
    void FormCreate(ui::TObject *Sender) override;
    void FormShow(ui::TObject *Sender) override;
    void FormDestroy(ui::TObject *Sender) override;

    // Amounts as the payment dialogs show them.
    static double Redonda(double VR, int casas);
    // Index value at a date (1 for the national currency).
    QString ValorIndice(int codigo_indice, const QDate &data_base);
    // Factor from the title's index to the account's at a date: the current
    // line's contracted rate when it has one and the indexes differ.
    QString ConversaoMoedas(int indice_titulo, int indice_conta, const QDate &data_base);
    // Payment currency of a title for the dialogs (update, else insert).
    void AtualizaMoeda(double sequencial_titulo_pagar, double moeda);
    // The same for many titles in one statement.
    void AtualizaMoedas(const QStringList &chaves, const QStringList &moedas);
    // The same for every title of the open-title list.
    void GravaMoedasDaLista();
    // Reloads the open-title list with the parameters it last had.
    void Reativa_Sql(ui::TObject *Sender);
    void preencheFiltroCriterio();

    void ComboBox1Change(ui::TObject *Sender);
    void b_executaClick(ui::TObject *Sender);
    void Edit1Exit(ui::TObject *Sender);
    void Edit4Exit(ui::TObject *Sender);
    void Edit3Exit(ui::TObject *Sender);
    void Edit2Exit(ui::TObject *Sender);
    // The supplier (criterion "Fornecedor") or the income-tax retention code
    // ("Código Retenção") looked up by name; the choice runs the field's exit.
    void b_fornecedorClick(ui::TObject *Sender);
    // The write-off types the user may pay with, by description.
    void b_bancoClick(ui::TObject *Sender);
    // The totals and the criterion's guidance, as the list stands.
    void AtualizaTotais();
    void edtIndiceExit(ui::TObject *Sender);
    void SpB_MarcarTodosClick(ui::TObject *Sender);
    void SpB_DesmarcarTodosClick(ui::TObject *Sender);
    void SpB_InverteSelecaoClick(ui::TObject *Sender);
    // "&Baixar": the write-off of the ticked titles.
    void SpeedButton3Click(ui::TObject *Sender);
    void b_detalhesClick(ui::TObject *Sender);
    // A payable title on the payable title's own screens, read-only.
    static void MostraTituloSoLeitura(ui::TComponent *dono, const QVariant &empresa, qint64 chave);
    // The write-off by cancellation of the focused title (type 'N').
    void BaixaPorCancelamento(const QString &tipoBaixa);
    // The cheque of a bank movement on the workstation's cheque printer.
    void Impressao_Cheque(double seqMovimentoBancario);
    // After a write-off of movement kind `especie` was stored: its cheques,
    // one after the other, when the write-off type prints cheques and the
    // user wants them.
    void ImprimeChequesTransacao(double seqTransacao, const QString &especie);
    // The liquidation report of the lines, as PDF bytes.
    QByteArray RelatorioLiquidacao();
    void FormClose(ui::TObject *Sender, ui::TCloseAction &Action);

    // The line of the current open-title row in the payment currency, by the
    // parameters read for the write-off.
    pagamentos::LinhaCalculada CalculaLinhaTitulo(const QDate &dataPagamento);
    // The same for a title row of another query with the list's columns.
    pagamentos::LinhaCalculada CalculaLinhaDe(const data::TDataSet &titulo, const QDate &dataPagamento);
    // The same with one factor for every amount (a rate typed by the user).
    pagamentos::LinhaCalculada CalculaLinhaTitulo(const QDate &dataPagamento, const QString &fator);
    // Fills and posts a new work line from a computed line.
    void GravaLinha(const pagamentos::LinhaCalculada &l, const QString &tipoBaixa);
    // Drops the payment transaction in progress (its work lines and header).
    void CancelaTransacao(bool adiantamento);
    // Reads the switches and accounts of the local company's parameters;
    // false when the company has none.
    bool LeParametrosLiquidacao();

    // Where the payable-title detail of "&Detalhes" opens (the titles'
    // screen once it exists; a read-only view of the row until then).
    static std::function<void(TF_Pagamento_Titulo_Novo *tela, double chave)> &AbreDetalheTitulo();

    double EmpresaSelecionada() const;   // "Empresa": 0 for every company
    double EmpresaLocal() const;         // "Local"
    QDate DataBase() const;

private:
    void CriaControles();
    void CriaConsultas();
    void CarregaLista();
    void MarcaTodos(int modo);   // 0 tick, 1 untick, 2 invert
    void AtivaRegioes();
    // Keys typed under the key criteria (criteria 0, 1, 4, 7, 8, 9).
    bool InsereChaves(const QString &sqlBusca, const QVariantList &valores, bool porChave);
    QString MensagemInexistente(bool porChave) const;
    int criterio_ = crChave;
    QHash<QString, QString> fatores_;   // one factor per index pair and date in a write-off
    // The ledger accounts a line's post looks up, by number and company:
    // while a write-off stores its lines (which all name the parameters'
    // accounts) each is read once.
    struct ContaLida {
        bool existe = false;
        int filhos = 0, ativa = 0;
        QVariant codigo;
    };
    QHash<QString, ContaLida> *contasDaBaixa_ = nullptr;
    ContaLida LeConta(const QString &numero);
    data::TQuery Q_AtualizaMoeda;   // prepared on first use
    // Keys of the write-off's lines read ahead in one statement; a line
    // appended without one takes the sequence's next value.
    std::deque<qint64> chavesLinhas_;
};

extern TF_Pagamento_Titulo_Novo *F_Pagamento_Titulo_Novo;
