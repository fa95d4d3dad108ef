// TF_Titulo_Receber_Novo_Detalhe: the record of one receivable title. It
// edits the current row of the list's title query (the list's rules give
// the defaults and checks of a save), locks its controls by the title's
// state, computes the late charge and fine from the collection kind, checks
// the title's bank account, sends a manual title to approval and makes its
// instalments.
#pragma once

#include "frame/forms/C_DetailGrid2.h"

#include <QHash>
#include <QSet>

#include <optional>

class TF_Titulo_Receber_Novo;
class TF_GerarParcelasContasReceber;
class TF_Titulo_Receber_Novo_Detalhe_Instrucao;
class TF_Acompanhamento_Titulo_Receber;

class TF_Titulo_Receber_Novo_Detalhe : public TF_DetailGrid2 {
    UI_CLASS(TF_Titulo_Receber_Novo_Detalhe, TF_DetailGrid2)
public:
    TF_Titulo_Receber_Novo_Detalhe(ui::TComponent *AOwner, TF_Titulo_Receber_Novo *Lista);
    ~TF_Titulo_Receber_Novo_Detalhe() override;

    TF_Titulo_Receber_Novo *Lista;
    ui::TDBEdit *DBEdit11, *DBEdit30, *DBEdit12, *DBEdit1, *DBEdit2, *DBEdit14, *DBEdit16, *DBEdit3, *DBEdit15,
        *DBEdit8, *DBEdit27, *DBEdit17, *DBEdit4, *DBEdit5, *DBEdit6, *DBEdit7, *DBEdit9, *DBEdit10, *DBEdit13;
    ui::TDBDateEdit *AdrockDBDateTimeEdit1, *AdrockDBDateTimeEdit2, *AdrockDBDateTimeEdit3, *DBDateEdit4;
    ui::TDBMemo *DBMemo1;
    ui::TDBRadioGroup *AdrockDBRadioGroup1;
    ui::TDBText *DBText1;
    ui::TLabel *pnlSituacaoAprovacao, *Label32;
    ui::TPanel *Panel8;
    ui::TSpeedButton *B_EnviarAprovacao, *b_parcela;
    ui::TDBEdit *edtCedente;
    ui::TLabel *Label4, *lblEmissao, *lblObjetoCusto, *Label40, *DBText26;
    // "Usuários": creation and approval (or refusal) user and date
    ui::TGroupBox *cxRadioGroup1;
    ui::TLabel *lblAprovacao;
    // "Documento": the bank's number at the correspondent, what the title is
    // worth now, its rates, its loss write-off, the exchange closing and the
    // outgoing invoice it came from
    ui::TDBEdit *DBEdit24, *DBEdit20, *DBEdit21, *DBEdit22, *DBEdit23;
    ui::TDBDateEdit *cxDBDateEdit1;
    ui::TPanel *pnlFechamentoCambio;
    ui::TLabel *Label45;
    ui::TDBText *DBText28, *DBText13, *DBText12, *txtCotacao, *txtDataBaixaPerda;
    // The display formats of the amounts, rate and dates shown as text.
    void FormatosDocumento();
    // the lookups of the code fields (F3 in a field presses its button)
    ui::TSpeedButton *b_Local, *b_empresa, *B_Especie, *b_cliente, *btnCedente, *b_emitente, *b_representante,
        *b_empenho, *b_objeto_custo, *b_Especie_Cobranca, *b_banco, *b_conta_corrente, *b_indice;
    // "Documento" and the tabs of what hangs off the title (shown, not yet
    // usable here: instructions, slips, receipts and the rest)
    ui::TPageControl *PageControl1;
    ui::TTabSheet *TabSheet1;
    TF_GerarParcelasContasReceber *F_GerarParcelasContasReceber = nullptr;

    // "Instruções": the title's collection instructions; a row is written by
    // the instruction dialog in a transaction of its own
    ui::TTabSheet *TabInstrucoes = nullptr;
    data::TQuery *Q_Instrucao = nullptr;
    data::TUpdateSQL *Upd_Instrucao = nullptr;
    data::TDataSource *DSQ_Instrucao_Titulo = nullptr;
    ui::TDBGrid *DBGrid2 = nullptr;
    ui::TSpeedButton *b_add_instrucao = nullptr, *b_mod_Instrucao = nullptr, *b_del_instrucao = nullptr;
    ui::TPopupMenu *PopupMenu3 = nullptr;
    ui::TMenuItem *Adiciona2 = nullptr, *Exclui2 = nullptr;
    TF_Titulo_Receber_Novo_Detalhe_Instrucao *F_Titulo_Receber_Novo_Detalhe_Instrucao = nullptr;
    // an instruction left nothing to receive: the list searches again on close
    bool gerou_abatimento_integral = false;

    void b_add_instrucaoClick(ui::TObject *Sender);
    void b_mod_InstrucaoClick(ui::TObject *Sender);
    void b_del_instrucaoClick(ui::TObject *Sender);
    void Q_InstrucaoNewRecord(data::TDataSet *DataSet);
    void Q_InstrucaoBeforePost(data::TDataSet *DataSet);
    void Q_InstrucaoBeforeDelete(data::TDataSet *DataSet);
    void Q_InstrucaoAfterScroll(data::TDataSet *DataSet);
    void DBGrid2DblClick(ui::TObject *Sender);
    // the national currency's symbol beside the amounts, for a title in another index
    ui::TDBText *DBTextMoeda1 = nullptr, *DBTextMoeda2 = nullptr;
    void MostraMoedaNacional();
    void Q_InstrucaoAfterPost(data::TDataSet *DataSet);
    // The instructions of the current title read again.
    void AbreInstrucoes();
    // What every change of tab recomputes.
    void PageControl1Change(ui::TObject *Sender);

    // "Histórico Recebimento": the receipts and their totals by currency
    ui::TTabSheet *TabRecebimento = nullptr;
    data::TQuery *Q_Baixa = nullptr, *Q_Resumo = nullptr, *Q_Moeda = nullptr;
    data::TDataSource *DS_Baixa = nullptr, *DS_Resumo = nullptr;
    ui::TDBGrid *DBGrid1 = nullptr;
    ui::TPanel *Panel4 = nullptr, *pMoedaNacional = nullptr, *pMoedaEstrangeira = nullptr, *pCotacao = nullptr;
    ui::TLabel *lblLiquidadoE1 = nullptr, *lblLiquidadoE2 = nullptr;
    ui::TDBText *DBTextLiquidadoE1 = nullptr, *DBTextLiquidadoE2 = nullptr;
    // Receipts, totals and captions read again for the current title.
    void AbreRecebimentos();

    // "Observações" (cooperatives): rows saved with the title
    ui::TTabSheet *TabObservacoes = nullptr;
    data::TQuery *Q_Observacao = nullptr;
    data::TUpdateSQL *Upd_Observacao = nullptr;
    data::TDataSource *DS_Observacao = nullptr;
    ui::TDBGrid *DBGrid3 = nullptr;
    ui::TSpeedButton *b_add_pagar = nullptr, *b_modifica_pagar = nullptr, *b_exclui_pagar = nullptr;
    void b_add_pagarClick(ui::TObject *Sender);
    void b_modifica_pagarClick(ui::TObject *Sender);
    void b_exclui_pagarClick(ui::TObject *Sender);
    // A row without "Dia" or "Valor" is dropped as soon as it is posted.
    void Q_ObservacaoAfterPost(data::TDataSet *DataSet);

    // "Comentários": the collection follow-up, written by its dialog
    ui::TTabSheet *TabComentarios = nullptr;
    data::TQuery *Q_Comentario = nullptr, *QParametroVenda = nullptr;
    data::TUpdateSQL *Upd_Comentario = nullptr;
    data::TDataSource *DS_Comentario = nullptr;
    ui::TDBGrid *DBGrid4 = nullptr;
    ui::TSpeedButton *b_add_adiciona = nullptr, *b_Mod_Comentario = nullptr, *b_Del_comentario = nullptr;
    TF_Acompanhamento_Titulo_Receber *F_Acompanhamento_Titulo_Receber = nullptr;
    void AbreComentarios();

    // "Negociação": the bordereau the title was negotiated in
    ui::TTabSheet *TabNegociacao = nullptr;
    data::TQuery *Q_Bordero = nullptr;
    data::TDataSource *DS_Bordero = nullptr;
    ui::TRadioButton *RadioBanco = nullptr, *RadioFactoring = nullptr;
    ui::TCheckBox *CheckRetornado = nullptr;
    // The bordereau read again; the tab shows only with a row.
    void AbreBordero();
    // "Conversão": origins of every conversion the title took part in, the
    // destinations of the last one read
    ui::TTabSheet *TabConversao = nullptr;
    data::TQuery *Q_Conversao = nullptr, *Q_Origem = nullptr, *Q_Destino = nullptr;
    data::TDataSource *DS_Origem = nullptr, *DS_Destino = nullptr;
    ui::TDBGrid *GridOrigem = nullptr, *GridDestino = nullptr;
    void AbreConversoes();
    // "Comissão": the titles a conversion transferred the commission to
    ui::TTabSheet *TabComissao = nullptr;
    data::TQuery *Q_Comissao_Transferida = nullptr;
    ui::TPanel *Pnl_ComissaoConversao = nullptr;
    ui::TLabel *Lbl_TituloConversao = nullptr;
    void AbreComissaoTransferida();
    // the commission lines computed on the title; "Hist. Cancelamento Baixa":
    // its cancelled write-offs. Both follow the list's current row.
    data::TQuery *Q_Comissao = nullptr, *Q_HistCancelamentoBaixa = nullptr;
    data::TDataSource *DS_Comissao = nullptr, *DS_HistCancelamentoBaixa = nullptr;
    ui::TDBGrid *DBGrid5 = nullptr, *DBGrid6 = nullptr;
    ui::TTabSheet *TabHistCancelamento = nullptr;
    // Both read again for the list's current row (the list's search opens them).
    void AbreComissoes();
    // "Lucros e Perdas" (where the installation controls profit and loss):
    // the date, index and value of the list row
    ui::TTabSheet *TabLucrosPerdas = nullptr;
    data::TQuery *Q_IndiceLucroPerda = nullptr;
    data::TDataSource *DS_IndiceLucroPerda = nullptr;
    ui::TDBDateEdit *DBDateEditLucroPerda = nullptr;
    ui::TDBLookupComboBox *DBLookupComboBox3 = nullptr;
    ui::TDBEdit *DBEditLucroPerda = nullptr;
    // A chosen index values the title's open amount at the stored due date.
    void DBLookupComboBox3Exit(ui::TObject *Sender);
    void b_add_adicionaClick(ui::TObject *Sender);
    void b_Mod_ComentarioClick(ui::TObject *Sender);
    void b_Del_comentarioClick(ui::TObject *Sender);

    // "Boleto": the title's slips, newest first, and their actions
    ui::TTabSheet *TabBoleto = nullptr;
    data::TQuery *qryTituloReceberBoleto = nullptr, *Q_ParametrosVenda = nullptr, *Q_RetiradaBanco = nullptr,
                 *Q_InstrucaoValor = nullptr, *Q_VerficaConversao = nullptr;
    data::TDataSource *DS_TituloReceberBoleto = nullptr;
    ui::TDBGrid *grdBoleto = nullptr;
    ui::TPanel *pnlBoletoBotao = nullptr;
    ui::TSpeedButton *btnVisualizaBoleto = nullptr, *btnEnvia = nullptr, *btnNovoBoleto = nullptr,
                     *btnComplementar = nullptr, *btnSubstituirBoleto = nullptr;
    // The slip list and the sales settings read again for the current title.
    void AbreBoletos();
    // The five actions by the title's kind, origin, invoice and authorisation.
    void HabilitaBotoesBoleto();
    void btnVisualizaBoletoClick(ui::TObject *Sender);
    void btnEnviaClick(ui::TObject *Sender);
    // One title's slip through the slip-issue dialog; in the list's batch run
    // (ImpressaoBoletoPelaTelaTituloReceber) the ticked titles without a slip.
    void btnNovoBoletoClick(ui::TObject *Sender);
    void btnComplementarClick(ui::TObject *Sender);
    void btnSubstituirBoletoClick(ui::TObject *Sender);
    // "Serasa/PEFIN": the titles of the notice item holding the title and the item's slip
    ui::TTabSheet *TabSerasa = nullptr;
    data::TQuery *Q_OrigemSerasa = nullptr, *Q_BoletoSerasa = nullptr;
    data::TDataSource *DS_OrigemSerasa = nullptr, *DS_BoletoSerasa = nullptr;
    ui::TSpeedButton *btnVisualizaBoletoSerasa = nullptr;
    // Both read again for the current title; "Visualiza" only with an item.
    void AbreSerasa();
    // The item's slip, built on a temporary title and kept on the item.
    void btnVisualizaBoletoSerasaClick(ui::TObject *Sender);

    // state other screens read
    bool ImpressaoBoletoPelaTelaTituloReceber = false, vErroHomologacao = false, vMostrouTelaImpressaoBoleto = false;
    bool gerou_parcela = false;
    data::Currency mora, multa;   // the collection kind's percentages
    qint64 old_banco = 0, new_banco = 0, old_conta = 0, new_conta = 0;
    bool PesquisarConta = false;
    qint64 OldCodBanco = 0, NewCodBanco = 0;
    int plano_contas_unificado = 0, nUtilizaEmpresaLocal = 0;

    // Checks the bank account of the list's current row against its bank and
    // local company and moves a correspondent bank's title to the
    // correspondent account; refuses with its message (silent abort after).
    void ValidaContaCorrente();

    // The cost-object rule of ledger account `codigo_empenho` applied to the
    // list's current row and to the cost-object controls.
    void verifica_conta_contabil(double codigo_empenho);
    // The checks of a cost account typed for a title of `empresa`: the
    // refusal's text (empty when it may be used) and its description.
    QString ConfereEmpenho(const QString &codigo, qint64 empresa, QVariant &descricao);
    // The lookups of a cost account (those a title of its company may take),
    // a bank and a collection kind: the code chosen, invalid when cancelled.
    QVariant PesquisaEmpenho();
    QVariant PesquisaBanco();
    QVariant PesquisaEspecieCobranca();
    void ListasDasPesquisas();
    // The lookup of the accounts of a bank that a title of the local company
    // may use: the key chosen, invalid when cancelled.
    QVariant PesquisaContaDoBanco(std::optional<qint64> banco, std::optional<qint64> local);
    // The name of company account `SEQUENCIAL_CONTA_CORRENTE` into the row's
    // NOME_CONTA_CORRENTE; false when there is no such account.
    bool BuscarDadosConta(double SEQUENCIAL_CONTA_CORRENTE);
    // The account lookup over the title's bank (and local company when the
    // setting asks): column `colunaRetorno` (1-based) of the chosen row, null
    // when cancelled. The chosen account becomes the row's.
    QVariant pesquisaContaCorrente(int colunaRetorno);
    // Reads the current title again into the list row without writing it.
    void AtualizaTituloReceber();
    // A title of an outgoing invoice not yet authorised has no slip to show:
    // raised as an error in a batch slip run, else a message and a silent abort.
    void VerificaSituacaoNota(double p_sequencial_titulo_receber);
    // The same check over many titles in one statement: the titles it
    // refuses, with the batch's text.
    static QHash<qint64, QString> RecusasSituacaoNota(const QList<qint64> &titulos);
    // The titles among `titulos` that have receipts (the receipt history
    // would show a row), and those whose original value an instruction
    // changed after a slip (Q_InstrucaoValor): one statement each.
    static QSet<qint64> TitulosComRecebimento(const QList<qint64> &titulos);
    static QSet<qint64> TitulosComInstrucaoValor(const QList<qint64> &titulos);

    void FormShow(ui::TObject *Sender) override;
    void FormClose(ui::TObject *Sender, ui::TCloseAction &Action) override;
    void B_GravaClick(ui::TObject *Sender) override;
    void B_NovoClick(ui::TObject *Sender) override;
    void DBEdit4Exit(ui::TObject *Sender);
    // field exits (they act only while the row is edited or inserted)
    void DBEdit2Exit(ui::TObject *Sender);    // client
    void edtCedenteExit(ui::TObject *Sender); // assignor
    void DBEdit14Exit(ui::TObject *Sender);   // issuer
    void DBEdit16Exit(ui::TObject *Sender);   // agent
    void DBEdit3Exit(ui::TObject *Sender);    // commitment / ledger account
    void DBEdit15Exit(ui::TObject *Sender);   // cost object
    void DBEdit30Exit(ui::TObject *Sender);   // company
    void DBEdit11Exit(ui::TObject *Sender);   // local company
    void DBEdit12Exit(ui::TObject *Sender);   // title kind
    void DBEdit27Enter(ui::TObject *Sender);  // bank
    void DBEdit27Exit(ui::TObject *Sender);
    void DBEdit8Exit(ui::TObject *Sender);    // collection kind
    void DBEdit13Exit(ui::TObject *Sender);   // index
    void AdrockDBDateTimeEdit2Exit(ui::TObject *Sender);   // original due date
    void DBEdit17Change(ui::TObject *Sender); // account number
    void DBEdit17Exit(ui::TObject *Sender);
    void DBEdit7Exit(ui::TObject *Sender);    // discount
    // A new origin: the approval button, the fields it frees and the origin
    // document; choosing "Previsões" empties the client.
    void AdrockDBRadioGroup1Click(ui::TObject *Sender);
    void B_EnviarAprovacaoClick(ui::TObject *Sender);
    void b_parcelaClick(ui::TObject *Sender);

    // The locks of the row as it is shown, applied to the controls.
    void AplicaTravas();
    // "Enviar Aprovação" / "Retornar Edição" and the situation text, shown
    // for manual titles of a company that approves them.
    void RegraBotaoAprovacao();

    // The title is being made inside the returns wizard's transaction.
    bool ModoDevolucao() const;

private:
    void LigaPesquisas();
    // A lookup's answer into `campo` and the field's exit rule run; nothing
    // without an answer or outside an edit.
    void Escolhe(ui::TDBEdit *edit, const char *campo, const QVariant &valor, void (TF_Titulo_Receber_Novo_Detalhe::*sai)(ui::TObject *));
    // The name of a client, assignor, issuer or agent into `destino`, refused
    // when its entity is inactive; the row's CNPJ for the client.
    bool NomeEntidade(const QString &tabela, const QString &chave, ui::TDBEdit *edit, const char *destino,
                      const QString &papel, bool recusaSemNome);
    void RegrasInstrucao();
    void CriaAbaBoleto();
    void LiberaAbaBoleto();
    void CriaAbaSerasa();
    void LiberaAbaSerasa();
    qint64 ChaveBoleto() const;
    // The account the slip is issued on: the correspondent one when set.
    qint64 ContaBoleto() const;
    // No slip yet: asks to issue one (true, the action ends).
    bool PerguntaGerarBoleto();
    bool TemHistoricoRecebimento();
    bool TemInstrucaoValor(qint64 chave);
    void NovoBoletoLote();
    // "Complementar" ('C') and "Substituir" ('S').
    void ComplementoBoleto(char processo);
    void CriaAbas();
    void CriaAbasRecebimento();
    void CriaAbasComentario();
    void CriaAbasNegociacao();
    void CriaAbasComissao();
    void LiberaAbas();
    // The delete rules of the current instruction row, read from the database.
    void RecusaExclusaoInstrucao();
    bool instrucaoDesconto_ = false, instrucaoLocal_ = false;
};

extern TF_Titulo_Receber_Novo_Detalhe *F_Titulo_Receber_Novo_Detalhe;
