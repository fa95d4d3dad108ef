// TF_Titulo_Pagar_Detalhe: the edit window of one payable title. It edits
// the current row of the list's query and shows around it the title's cost
// lines, modality lines, origin invoices, payment history, occurrences and
// attachments.
#pragma once

#include "frame/forms/C_DetailGrid2.h"
#include "platform/data/Currency.h"
#include "platform/ui/Ui.h"

#include <array>
#include <functional>

class TF_Titulo_Pagar;
class TF_Titulo_Pagar_Detalhe_Custo;
class TF_Titulo_Pagar_Detalhe_Ocorrencia;
class TF_Titulo_Pagar_Detalhe_Anexos;
class TF_GerarParcelasContasPagar;

class TF_Titulo_Pagar_Detalhe : public TF_DetailGrid2 {
    UI_CLASS(TF_Titulo_Pagar_Detalhe, TF_DetailGrid2)
public:
    explicit TF_Titulo_Pagar_Detalhe(ui::TComponent *AOwner);

    TF_Titulo_Pagar *Lista = nullptr;

    // public fields
    bool AtivaOuDesativa = false;
    bool AdiantamentoFornecedorDetalhe = false;
    bool aprovacao = false;
    // Shown by the approval desk for an occurrence: only its occurrences.
    bool aprovacaoOcorrencia = false;
    bool v_nota_entrada_fechado = false;
    bool altera_distribuicao = false;
    int plano_contas_unificado = 0;
    int gerou_parcela = 0;
    QString numero;
    bool nao_gravou = false;
    int oldOrigem = -1;
    QString sql_baixa;

    // header
    ui::TPanel *Panel1;
    ui::TDBText *DBText1;
    ui::TDBEdit *DBEdit20, *DBEdit15, *DBEdit1, *DBEdit2, *DBEdit13, *DBEdit18, *dbdtDocumento;
    ui::TSpeedButton *b_Empresa, *B_Especie, *b_Fornecedor, *B_Local, *B_Contrato, *b_Matricula;
    ui::TDBRadioGroup *RG_Origem;
    ui::TLabel *Label32, *Label40, *lblDocumento, *Label6;
    ui::TSpeedButton *b_parcela;

    // pages
    ui::TPageControl *PageControl1;
    ui::TTabSheet *TabSheet1, *TabSheet2, *tbFavorecido, *TabSheet4, *TabSheet3, *TabSheet5, *tabAnexos,
        *TabSheet6, *TabSheet7, *tbs_Conversao, *tabTitulosAdiantamento, *tbHistoricoCancelamentoBaixa,
        *tbsHistoricoAprovacao;

    // "Documento"
    ui::TDBDateEdit *DBDateEdit1, *DBDateEdit2, *DBDateEdit3, *DBDateEdit4, *cxDBDateEdit1;
    ui::TDBEdit *DBEdit7, *DBEdit4, *DBEdit8, *dbMultaPerc, *DBEdit9, *dbMoraPerc, *DBEdit12,
        *AdrockDBCalcEdit4, *DBEdit16, *DBEdit14, *DBEdit11, *DBEdit10, *dbEdtTaxaBoleto, *DBEdit3;
    ui::TDBComboBox *DBComboBox1;
    ui::TSpeedButton *b_indice, *b_Banco;
    ui::TDBMemo *edmObservacao, *edmObservacaoPagEletronico;
    ui::TPanel *pnlFechamentoCambio;
    ui::TDBText *DBText_ValorAtualizado;

    // "Favorecido"
    ui::TDBEdit *edtFavorecido;
    ui::TSpeedButton *btnFavorecido;
    ui::TLabel *lblCNPJ;

    // cost lines
    data::TQuery *Q_Custo_Titulo_Pagar, *Q_Total_Custo;
    data::TUpdateSQL *Upd_Custo_Titulo_Pagar;
    data::TDataSource *DS_Custo_Titulo_Pagar, *DS_Total_Custo;
    ui::TDBGrid *DBGrid2;
    ui::TSpeedButton *b_adiciona, *b_modifica, *b_exclui;
    ui::TLabel *DBText12; // "A Distribuir"
    // apportionment table (unified chart of accounts)
    ui::TPanel *Panel12;
    ui::TEdit *Edit2;
    ui::TSpeedButton *SpeedButton4, *SpeedButton5;
    ui::TLabel *Label44;

    // modality lines (edited by the modality screen)
    data::TQuery *Q_Titulo_Modalidade, *Q_Total_Modalidade;
    data::TDataSource *DS_Titulo_Modalidade;
    ui::TDBGrid *DBGrid3;
    ui::TSpeedButton *SpeedButton1, *SpeedButton2, *SpeedButton3;

    // payment history and the other histories
    data::TQuery *Q_Baixa, *Q_HistoricoCancelamento, *Q_HistoricoAprovacao, *Q_Parametros, *Q_ValorAtualizado,
        *Q_ConfigVorna, *Q_Resumo, *Q_HistoricoCancelamentoPagFor;
    data::TDataSource *DS_Baixa, *DS_HistoricoCancelamento, *DS_HistoricoAprovacao, *DS_Resumo,
        *DS_HistoricoCancelamentoPagFor;
    ui::TDBGrid *DBGrid1, *DBGrid5, *DBGrid6, *DBGridPagFor;
    ui::TPanel *Panel3, *pMoedaNacional, *pCotacao, *pMoedaEstrangeira, *pLegenda;
    ui::TLabel *LbNacional, *LbEstrangeira1, *LbEstrangeira2, *lbMoedaNacional, *lbMoedaEstrangeira, *Label45;
    ui::TDBText *DBText11, *DBText27, *DBText15, *DBText41, *DBText43, *DBText_LiquidadoN, *DBText_LiquidoDolar,
        *DBText28;
    ui::TSpeedButton *b_imprimir;

    // occurrences
    data::TQuery *Q_HistoricoOcorrencia;
    data::TUpdateSQL *Upd_HistoricoOcorrencia;
    data::TDataSource *DS_HistoricoOcorrencia;
    ui::TDBGrid *DBGrid4;
    ui::TSpeedButton *b_add_ocorrencia, *b_del_ocorrencia;

    // attachments
    data::TQuery *Q_TituloPagarAnexos;
    data::TUpdateSQL *UPD_TituloPagarAnexos;
    data::TDataSource *DS_TituloPagarAnexos;
    ui::TDBGrid *cxGridAnexos;
    ui::TSpeedButton *B_AdicionaAnexos, *B_ModificaAnexos, *B_ExcluiAnexos;

    // origin invoices, compensation of an advance, conversion, advance titles
    data::TQuery *Q_NotaEntrada, *Q_Total, *Q_TipoBaixa;
    data::TDataSource *DS_NotaEntrada, *DS_Total, *DS_TipoBaixa;
    ui::TGroupBox *gbNotaEntrada, *gbTipoBaixa;
    ui::TDBGrid *DBGridNota, *DBGridTipoBaixa;
    ui::TPanel *p_Total;
    ui::TLabel *lbTotalNotas, *lbTotalTipoBaixa;
    ui::TSpeedButton *SpeedButton6, *B_AnexosNotaEntrada;
    data::TQuery *Q_Conversao, *Q_ConversaoOrigem, *Q_ConversaoDestino, *Q_TitulosAdiantamento;
    data::TDataSource *DS_ConversaoOrigem, *DS_ConversaoDestino, *DS_TitulosAdiantamento;
    ui::TDBGrid *dbg_Origem, *dbg_Destino, *DBGrid7;

    // child screens
    TF_Titulo_Pagar_Detalhe_Custo *F_Custo = nullptr;
    TF_Titulo_Pagar_Detalhe_Ocorrencia *F_Ocorrencia = nullptr;
    TF_Titulo_Pagar_Detalhe_Anexos *F_Anexos = nullptr;
    TF_GerarParcelasContasPagar *F_Parcelas = nullptr;

    // operations other screens use
    void Gravar(data::TQuery *Tabela);
    void Grava() override;
    void GeraCustoTituloPagar();
    void Verifica_Rateio();
    void Calcula_Valor_Liquido();
    data::Currency ValorLiquidoTitulo();
    data::Currency TotalPagoSemModalidade();
    void AtivaDesativaControle();
    void AtualizaTituloOcorrencia();
    void desabilita_origem_avulso();
    void habilita_origem_previsao();
    void EscolhasOrigem();
    void ReabreTotal();
    void ReabreCustos();
    void ReabreOcorrencias();
    void ReabreAnexos();
    void ReabreNotas();
    void ReabreOrigens();
    void ArrumaAbaNota(bool adiantamento);
    void MostraFechamentoCambio();
    void MostraPaineisMoeda(bool mostra);
    void LegendasMoeda();
    void ReabreHistoricoPagamento();
    void LocalCobrancaUsuario();
    // What the approval desk leaves of the screen: nothing editable, the
    // remarks scrollable; for an occurrence only the occurrences tab.
    void PreparaAprovacao();
    // A title being inserted or changed reaches the database before a child
    // row is written for it (its own save, Grava, or Gravar in a return flow).
    void SalvaAntesDeFilho(bool sempre);
    // Nothing may be written while the screen only shows the title.
    bool SomenteLeitura() const { return somenteLeitura_; }
    // Which origins may still be chosen (items of RG_Origem, in order M..L).
    bool OrigemHabilitada(int item) const;
    void HabilitaOrigem(int item, bool habilita);
    int IndiceOrigem(const QString &valor) const;

    // handlers
    void FormCreate(ui::TObject *Sender) override;
    void FormShow(ui::TObject *Sender) override;
    void FormClose(ui::TObject *Sender, ui::TCloseAction &Action) override;
    void FormDestroy(ui::TObject *Sender);
    void B_GravaClick(ui::TObject *Sender) override;
    void B_NovoClick(ui::TObject *Sender) override;
    void b_parcelaClick(ui::TObject *Sender);
    void RG_OrigemClick(ui::TObject *Sender);
    void RG_OrigemChange();
    void DBEdit1Exit(ui::TObject *Sender);
    void DBEdit2Exit(ui::TObject *Sender);
    void DBEdit15Exit(ui::TObject *Sender);
    void DBEdit20Exit(ui::TObject *Sender);
    void DBEdit13Exit(ui::TObject *Sender);
    void DBEdit4Exit(ui::TObject *Sender);
    void DBEdit7Exit(ui::TObject *Sender);
    void DBEdit10Exit(ui::TObject *Sender);
    void dbMultaPercExit(ui::TObject *Sender);
    void dbMoraPercExit(ui::TObject *Sender);
    void DBEdit12Exit(ui::TObject *Sender);
    void DBEdit16Exit(ui::TObject *Sender);
    void AdrockDBCalcEdit4Exit(ui::TObject *Sender);
    void DBDateEdit2Exit(ui::TObject *Sender);
    void DBDateEdit3Exit(ui::TObject *Sender);
    void DBDateEdit4Exit(ui::TObject *Sender);
    void edtFavorecidoExit(ui::TObject *Sender);
    void B_ContratoClick(ui::TObject *Sender);
    void SpeedButton4Click(ui::TObject *Sender);
    void Edit2Exit(ui::TObject *Sender);
    void SpeedButton5Click(ui::TObject *Sender);
    void b_EmpresaClick(ui::TObject *Sender);
    void B_LocalClick(ui::TObject *Sender);
    void b_BancoClick(ui::TObject *Sender);
    void b_indiceClick(ui::TObject *Sender);
    void btnFavorecidoClick(ui::TObject *Sender);
    // The day's rate of an index at the server date as exact text, "1"
    // without one.
    QString CotacaoDia(const QVariant &Indice);
    // false when the contract does not belong to the title's supplier
    bool DBEdit18Exit(ui::TObject *Sender);
    void b_MatriculaClick(ui::TObject *Sender);
    void dbg_ConversaoDrawColumnCell(ui::TObject *Sender, ui::TGridDrawCell &Cell);
    void b_FornecedorClick(ui::TObject *Sender);
    void B_EspecieClick(ui::TObject *Sender);
    void PageControl1Change(ui::TObject *Sender);
    void b_adicionaClick(ui::TObject *Sender);
    void b_modificaClick(ui::TObject *Sender);
    void b_excluiClick(ui::TObject *Sender);
    void b_add_ocorrenciaClick(ui::TObject *Sender);
    void b_del_ocorrenciaClick(ui::TObject *Sender);
    void DBGrid4CellClick(ui::TColumn *Column);
    void B_AdicionaAnexosClick(ui::TObject *Sender);
    void B_ModificaAnexosClick(ui::TObject *Sender);
    void B_ExcluiAnexosClick(ui::TObject *Sender);
    void AbreAnexo(ui::TObject *Sender);
    void B_AnexosNotaEntradaClick(ui::TObject *Sender);
    void SpeedButton6Click(ui::TObject *Sender);
    void b_imprimirClick(ui::TObject *Sender);
    void DBGrid1DrawColumnCell(ui::TObject *Sender, ui::TGridDrawCell &Cell);

private:
    // Focuses the field's edit; while the row is edited, writes the lookup's
    // choice into the field and leaves the edit as the user would.
    void EscolheCampo(ui::TWinControl *Edit, const char *Campo, const std::function<QVariant()> &Pesquisa,
                      void (TF_Titulo_Pagar_Detalhe::*Sai)(ui::TObject *));
    void Commit(bool exclusao);
    void PermiteDistribuicao(const QString &operacao);
    // The minimum payment term of the collection place (or of the cost
    // lines' commitments) keeps the screen open when the title breaks it.
    void PrazoMinimoVencimento(bool alterado, ui::TCloseAction &Action);
    void CorDeEdicao();
    void CriaAbasOrigem();
    void CriaHistoricoPagamento();
    void LinhaLiquidado(int linha, bool mostra, const QString &cifra);
    bool somenteLeitura_ = false;
    bool saindoOrigem_ = false;
    bool desvincularNotas_ = false; // the invoices leave the title with its save
    bool gerarCusto_ = false;       // the invoice's cost lines follow the save
    std::array<bool, 8> origens_{};
};

extern TF_Titulo_Pagar_Detalhe *F_Titulo_Pagar_Detalhe;

// The modality lines' screen and rules: the module that edits them sets this
// when it is part of the library; the detail calls it once it is created.
std::function<void(TF_Titulo_Pagar_Detalhe *)> &LigacaoModalidade();

// While a return of goods prepares its titles, a detail row is written at
// once: posted and its cached updates applied; a failure leaves the row in edit.
void GravaNaDevolucao(data::TQuery *q);

// The printed payment history of the title shown in the detail.
void ImprimeHistoricoPagamento(TF_Titulo_Pagar_Detalhe *Detalhe);
