// TF_eDoc, "Gerenciador e-Doc": the e-document manager. This unit holds the
// screen's frame (document tabs, progress log, middleware session, status and
// emission mode, certificate notice, EPEC watch) and the services the
// document flows call: reading the middleware's replies, the invoice state
// setters, the emission-mode changes and their push to the points of sale.
// The document flows (sends, resolves, cancellations, prints) plug into the
// buttons' dispatch points per tab.
#pragma once

#include "edocs/core/U_eDoc_Tipos.h"
#include "edocs/core/eDocMiddleware.h"
#include "edocs/coupons/ServicosCupom.h"
#include "frame/forms/C_Form5.h"
#include "platform/ui/Ui.h"

#include <QDate>
#include <QDateTime>
#include <QSet>
#include <functional>
#include <map>
#include <memory>

namespace report {
class TReport;
class TRBand;
class TRImage;
class TRItem;
} // namespace report
class TF_eDocCancelamento;

struct TXMLAverbacao;

class TF_eDoc : public TF_Single_Form5 {
    UI_CLASS(TF_eDoc, TF_Single_Form5)
public:
    explicit TF_eDoc(ui::TComponent *AOwner);
    ~TF_eDoc() override;

    // ---- screen
    ui::TPanel *Panel1, *Pnl_Impressao, *PnlProtocolo;
    ui::TPageControl *PageControl1;
    ui::TTabSheet *TabSheetNFe, *TabSheetRomaneio, *TabSheetPedido, *TabSheetCTe, *TabSheetViagem, *TabSheetNFSe,
        *TabSheetMDFe, *TabSheetDFe;
    ui::TDBGrid *DBGridNFe, *DBGridMDFe;
    ui::TRichEdit *RichProgresso;
    ui::TLabel *lblAmbiente, *lblSefaz, *lblInfoCertificado, *lblInfoDataCertificado;
    ui::TComboBox *comboModo, *ComboBoxImpressoras, *comboMotivoContingencia;
    ui::TGroupBox *GroupBoxMotivoContingencia;
    ui::TButton *btnAtualizaStatus;
    ui::TTimer *TimerAtualizaStatus, *TimerStandBy;
    ui::TButton *btnEnvia, *btnResolve, *btnCancela, *btnImprime, *btnPreview, *btnReenviaEmail, *btnExportaXML,
        *btnInutiliza, *btnEncerra, *btnObservacao, *btnDocumentos, *btnTermoCompromisso, *btnRecibo;
    ui::TButton *btnMarcarTodos, *btnDesmarcarTodos, *btnInverterSelecao;

    // ---- data
    data::TQuery Q_Parametros, Q_NFe, Q_Romaneio, Q_Pedido, Q_CTe, Q_Viagem, Q_NFSe, Q_MDFe, Q_NotasDestinadas,
        Q_NFeSelecionada, Q_CTeSelecionado, Q_MDFeSelecionado, Q_ParametrosPlugBoleto;
    data::TDataSource DS_NFe, DS_MDFe;

    // The middleware client (address, delimiter, cookie).
    edoc::TClienteMiddleware IdHTTP1;
    QString ServerURL() const { return IdHTTP1.ServerURL; }
    QString delimitador() const { return IdHTTP1.delimitador; }

    TTipoConexao FtipoConexao = tcBDE;
    bool utilizaSistemaMonitoramento = false, utilizaIntegracaoSafeTrace = false;
    // the company sends its trips to monitoring through the trip-monitoring
    // screen (a layout other than the XML one): "Monitoramento" runs
    // enviarMonitoramentoViagem on the manifests of the selection
    bool utilizaMonitoramentoTrafegus = false;
    bool vPermiteContigenciaFSDA = true;
    bool FSemControle = false;
    int vParametroDataFaturamento = 0;
    QString vDataFaturamento;
    bool V_ValidaSigSifApuracaoFechamentoAbate = false, V_ExistGuiaRecolhimento = false;
    QString FSQLPlugBoleto;
    // ---- slips of the invoices' titles registered at the slip-registration
    // service: the titles of the NF-e under the cursor (NF-e tab) or of every
    // invoice of the listed load manifests and their master manifests
    // (load-manifest tab); key lists 9, 10, 12 and 13 live for one run.
    data::TQuery Q_NotasPlugBoleto, Q_NotaSaidaPlugBoleto, Q_SolicitaPlugBoleto, Q_Obs_Bancos;
    // The titles left out of this run because their slip number failed.
    QList<qint64> TitulosSemNossoNumero;
    void criarConsultasPlugBoleto();
    void incluirBoletosPlugBoletoNotas();
    void tipoRemessaContaPlugBoleto(QString &TipoRemessa);
    void reabrirNotasPlugBoleto();
    void restaurarSQLPlugBoleto();
    void Visi(data::TDataSet *DataSet);
    void Q_NotasPlugBoletoBeforeOpen(data::TDataSet *DataSet);
    void Q_NotaSaidaPlugBoletoBeforeOpen(data::TDataSet *DataSet);
    void Q_Obs_BancosBeforeOpen(data::TDataSet *DataSet);
    void Q_SolicitaPlugBoletoBeforeOpen(data::TDataSet *DataSet);
    // True when the title has its slip number afterwards.
    bool gerarNossoNumeroTitulo(qint64 SequencialTituloReceber);
    void consultarImprimirBoletosPlugBoleto();
    void fecharConsultasPlugBoleto();
    // The slip step of the invoices on screen by the account's remittance
    // type: "PM"/"PA" registered at the service, "SM" the screen's own slip
    // printing, any other none.
    void imprimirBoletosNotas();
    QString vIdentificador; // the caller's identifier
    qint64 V_QtdeReentradaSelecionado = 0;

    // The cancellation dialog's answer (dadosCancelamento).
    struct {
        QString justificativa, motivo;
        int reimprime = 0, id_recepcao_produto = 0, sequencial_pedido_destino = 0;
        bool cancelamento_nota = false;
    } Cancelamento;

    // ---- frame
    void FormCreate(ui::TObject *Sender) override;
    void FormShow(ui::TObject *Sender) override;

    // Opens Q_Parametros for the company of the active list (the session's
    // when none) and sets the session; refusals and failures are shown in an
    // error box, not raised. False when the session could not be set.
    bool configurarManager(const QVariant &cnpj);
    // The same with the refusals raised (the headless callers).
    void configurarManagerOuFalha(const QVariant &cnpj, qint64 empresa = 0);
    static QString CodificaURL(const QString &Texto);
    void validaException(const QString &retorno) const;
    bool validaExceptionSemRetornarExcecao(const QString &retorno) const;
    void EscreverTagsTX2(QStringList &lista, data::TDataSet &query) const;
    void exibirLog(const QString &texto, ui::TColor cor = ui::clBlack);
    void validarModo(const QString &retorno);
    void interpretarRetornoConsultaDocumento(const QString &retorno, TRetornoManager &resultado, double id);
    void processarRetornoManager(qint64 id, const QString &chave, TRetornoManager &retorno, bool porChave,
                                 const QString &descricaoForma, const QString &resposta);
    // The first document list holding rows (nullptr when all are empty).
    data::TQuery *listaAtiva();
    qint64 EmpresaListaAtiva();
    void habilitarBotoesEdoc(bool habilita, bool extras);
    bool certificadoVencido(const QString &retorno);
    void carregarMotivosContingencia(const QString &texto);
    QString motivoContingencia() const;
    void dadosCancelamento(const QString &justificativa, const QString &motivo, int reimprime,
                           int id_recepcao_produto, int sequencial_pedido_destino, bool cancelamento_nota);

    void SetarNFeAutorizada(const TRetornoManager &resultado);
    void SetarNFeDenegada(double id);
    void SetarNFeDigitacao(double id);
    void SetarNFeProcessamento(double id);
    void cancelarNFeBanco(qint64 IdNotaFiscal, const QDate &DataCancelamento);
    // The invoice recorded as cancelled with the authority's protocol and the
    // date ("dd/mm/yyyy hh24:mi:ss"); committed.
    void setarSituacaoNFeCancelada(const QString &chave, const QString &protocolo, const QString &dataCancelamento,
                                   double id);
    // The invoice's TX2 text stored with it.
    void GravarTX2NFe(qint64 id_nota_fiscal, const QStringList &tx2);
    // TIPO_DOCUMENTO of the invoice (1 outgoing; 0 when there is none).
    int tipoDocumentoNota(qint64 IdNotaFiscal);
    void modeloDocumentoNota(QString &Modelo, qint64 IdNotaFiscal);
    // The EFD model code of a coupon (empty when none).
    QString ModeloDocumentoCupom(double id_cupom);
    // The ticked invoices may be sent ("E": at most 50, all in keying) or
    // resolved ("R": all in processing); a refusal warns and answers false.
    bool ValidarSelecaoNFe(const QString &operacao);
    // The ticked invoices of the NF-e list into key list 1, as Q_NFeSelecionada.
    data::TQuery &selecionarNFe();
    // Rows of the NF-e list ticked for an action (the selection bar).
    QSet<qint64> NFeMarcadas;

    void consultarStatusServicoCTe();
    void TimerAtualizaStatusTimer(ui::TObject *Sender);
    void TimerStandByTimer(ui::TObject *Sender);

    // ---- emission modes and status
    QString ConsultaFormaEmissaoNFCE();
    QString ConsultaFormaEmissaoNFE();
    void SetarModoManagerNFCe(const QString &modo);
    void AlterarModoNFeParametros(const QString &modo);
    QString ConsultarStatusNFeParametros();
    TStatusNFCe ValidarStatusNFeParametros(const QString &retorno);
    bool verificarManagerAtivoNFCe();
    void AtualizarTipoEmissaoPDVs(const QString &TipoEmissao, TTipoConexao TipoConexao, double Codigo_Empresa,
                                  const QString &Motivo_Contingencia, const QDateTime &Data_Contingencia);
    void InserirLogTipoEmissao(double SequencialPDV, double TipoEmissao, double IdUsuario, double CodigoEmpresa,
                               const QString &Motivo, const QString &Usuario, const QString &ContingenciaForma,
                               TTipoConexao TipoConexao);
    void consultarStatusMDFe();
    void exibirStatusMDFe(const QString &retorno);
    void carregarModosMDFe();
    void carregarModosNFe();
    void alterarModoMDFe(const QString &modo);
    // The NF-e tab's status refresh (the same lock as the MDF-e's).
    void consultarStatusNFe();

    // ---- cargo manifests (MDF-e): the list, the batch send, the resolve
    // and every change of a manifest's situation
    // Rows of the MDF-e list ticked for an action: follows its SEL column
    // (every row on opening, then what the grid, the selection bar or a
    // reselection writes there).
    QSet<qint64> MDFeMarcadas;
    // The MDF-e tab's grid: multi-select, only the tick editable.
    void criarGradeMDFe();
    void criarGradesListas();
    // Ticks (1) or unticks (0) every row of the list, reopened first.
    void marcarTodosMDFe(int valor);
    // Flips the tick of every row of the list.
    void inverterSelecaoMDFe();
    // Opens the screen on the MDF-e tab with the manifests under key 16.
    void gerenciarMDFe();
    // The MDF-e tab's session when the screen shows: the first manifest's
    // emitter, its certificate notice, contingency reasons and modes.
    void prepararMDFe();
    // The list's display formats: the cargo value "#,0.00", the count "#,0";
    // the ticks read from SEL.
    void Q_MDFeAfterOpen(data::TDataSet *DataSet);
    // The tab's buttons: send, resolve, cancel, e-mail, close and preview.
    void registrarAcoesMDFe();
    // The consult's field list, in the order the reply parser reads.
    static QString CamposConsultaMDFe();
    data::TQuery &selecionarMDFe();
    bool abaMDFeAtiva();
    void reselecionarMDFe(const QSet<qint64> &ids);
    bool validarSelecaoMDFe(const QString &operacao);
    // The screen's emission form: code 2 "CONTINGENCIA" in contingency mode,
    // else 1 "NORMAL".
    TFormaEmissao formaEmissaoMDFe();
    void enviarMDFe(data::TQuery &query);
    void enviarLoteMDFe(data::TQuery &query, TRetornoManager &retorno);
    double gerarNumeroLoteMDFe();
    void setarFormaEmissaoMDFe(TMDFe &mdfe, const QString &motivo);
    void setarSituacaoMDFeProcessamento(double id_mdfe);
    void setarSituacaoMDFeAutorizado(const TRetornoManager &retorno);
    void setarSituacaoMDFeDenegado(double id_mdfe);
    void setarSituacaoMDFeCancelado(double id_mdfe, const QString &chave_acesso);
    void setarSituacaoMDFeDigitacao(double id_mdfe);
    void setarSituacaoMDFeEncerrado(const TRetornoManager &retorno);
    void setarSituacaoMDFe(const TRetornoManager &retorno, bool resolvendo);
    void gravarXMLMDFe(const TRetornoManager &retorno);
    void buscarXMLCancelamentoMDFe(const QString &chave, QString &xml);
    void descartarMDFe(const QString &chave);
    void consultarMDFe(const QString &chave, TRetornoManager &retorno, double id_mdfe);
    void exibirResultadoMDFe(const TRetornoManager &retorno);
    void resolverMDFe(data::TQuery &query);
    void resolverDocumentoMDFe(qint64 id_mdfe, const QString &chave, TRetornoManager &retorno);
    // ---- MDF-e events (cancellation, closing, a further driver), e-mail,
    // XML export and observations
    bool verificaSelecaoCancelamentoMDFe(data::TQuery &query);
    void gerenciaCancelamentoMDFe(data::TQuery &query);
    void cancelarMDFe(double id_mdfe);
    QString validaRetornoCancelamentoMDFe(const QString &retorno, double id_mdfe);
    void encerrarFacade();
    void gerenciaEncerramentoMDFe(data::TQuery &query);
    void encerrarMDFe(double id_mdfe);
    // The employee chosen as driver is added to every ticked authorised MDF-e.
    void inserirCondutorMDFe(const QVariant &codigo);
    void gravarCondutorMDFe(data::TQuery &condutor, double id_mdfe);
    bool verificaSelecaoReenviarEmailMDFe(data::TQuery &query);
    void gerenciaReenvioEmailsMDFe(data::TQuery &query);
    void reenviarEmailMDFe(const QString &chave, qint64 id_mdfe, const QString &numero);
    bool verificaSelecaoExportaXMLMDFe(data::TQuery &query);
    void exportarXMLMDFe(const QString &chave, const QString &pasta);
    bool validarSelecaoObservacaoMDFe(data::TQuery &query);
    // "Exporta XML" on the MDF-e tab: the check, the confirmation, the folder
    // and each ticked MDF-e's XML in it.
    void exportarXmlFacadeMDFe();
    // "Observação" on the MDF-e tab: the complementary information of the
    // first ticked MDF-e, in entry, in the observation dialog.
    void btnObservacaoMDFeClick(ui::TObject *Sender);
    // The employee chosen among the drivers (the configured driver function):
    // his code, null when none was chosen.
    void pesquisarCondutor(QVariant &codigo);
    // "Inserir Condutor": the chosen driver added to the ticked MDF-e.
    void btnInserirCondutorClick(ui::TObject *Sender);
    ui::TButton *btnInserirCondutor;
    // The DAMDFE of the ticked MDF-e that may be printed, merged into one PDF
    // and opened; the others are named in a warning.
    void previewMDFe();
    // The invoice's date (text, dd/mm/yyyy) belongs to the chosen billing
    // day, which is open; a refusal shows its error and aborts.
    void validarDataFaturamento(const QString &DataFaturamento, const QString &DataNota, double CodigoEmpresa);
    // 1 when the CT-e's category holds documents issued outside the system.
    int documentoEmitidoForaSistema(double IdCte);
    // A slaughter batch of the purchase order's settlements is counted in a
    // closed tally of the inspection.
    bool apuracaoSifFechada(qint64 IdOrdemCompraGado);
    // The PDF the middleware prints for a key, written to the file; only an
    // address on the middleware's host is fetched, and only a PDF is kept.
    void baixarPdfMDFe(const QString &chave, const QString &arquivo);
    // The text of the last cancellation reply accepted.
    QString retornoCancelamentoMDFe;
    data::TQuery Q_CancelamentoMDFe, Q_EncerramentoMDFe, Q_DadosCondutorMDFe, Q_MDFeEmail;

    // ---- service invoices (NFS-e): the list, the RPS in TX2, the batch
    // send, the resolve, the replies and the e-mail resend
    // One service invoice being sent: its id and its RPS lines.
    struct TNFe {
        qint64 id_nota = 0;
        QStringList NFe;
        QString chave_acesso, descricaoFormaEmissao, situacao, descricao_situacao;
    };
    ui::TDBGrid *DBGridNFSe = nullptr;
    data::TDataSource DS_NFSe;
    data::TQuery Q_DadosImpressaoNFSe, Q_TagsNFSe, Q_TagsNFSeBirigui, Q_FaturaNFSe, Q_ItensNFSeBirigui;
    // Rows of the NFS-e list ticked for an action (SEL of the list's cache).
    QSet<qint64> NFSeMarcadas;
    // The slip follow-up of a sent batch: ProcessarBoletosEnviados unless a
    // caller installs another.
    std::function<void(data::TQuery &)> SeguimentoBoletosNFSe;
    // The sent invoices read again; those authorised whose receivable titles
    // are collected by slip (collection kind "CO") and have no typeable line
    // yet get their slips built and sent (the titles' outgoing invoices in key
    // list 9); the log says how the run went.
    void ProcessarBoletosEnviados(data::TQuery &query);
    // Shows the screen on the NFS-e tab alone, with the invoices under the key.
    void gerenciarNFSe(qint64 id_nota_fiscal);
    // The tab without showing the screen (the headless callers): the list
    // opened on the key and the session of its first invoice.
    void abrirNFSe(qint64 chave);
    bool prepararNFSe();
    void criarGradeNFSe();
    void registrarAcoesNFSe();
    void Q_NFSeAfterOpen(data::TDataSet *DataSet);
    void gerarNFSe(TNFe &rNFe);
    void GerarEmailNFe(TNFe &rNFe);
    QString DadosImpressaoNFSe(qint64 id_nota_fiscal);
    static QString SQLTagsNFSe();
    static QString SQLTagsNFSeBirigui();
    static QString SQLOrigemNFSe();
    void LinhaImpressoraNFSe(QStringList &lista);
    data::TQuery &SelecionarNFSe();
    void EnviarNFSeSelecionadas(data::TQuery &query);
    void ResolverNFSeSelecionadas(data::TQuery &query);
    void EnviarLoteNFSe(data::TQuery &query);
    void ResolverLoteNFSe(data::TQuery &query);
    void InterpretarRetornoNFSe(const QString &retorno, TRetornoManager &resultado);
    void AplicarSituacaoNFSe(const TRetornoManager &resultado);
    void ExibirResultadoDocumento(const TRetornoManager &resultado, const QString &tipo);
    void DescartarNFSe(qint64 id);
    QString BuscarHandleNFSe(qint64 id);
    QString ConsultarNFSePorHandle(const QString &handle);
    QString ConsultarNFSePorIntegracao(qint64 id);
    QString ConsultarNFSePorRPS(const QString &cnpj, const QString &rps, const QString &serie);
    QString ConsultarNFSeExistente(const QString &linha);
    static bool NFSeLocalizada(const QString &retorno);
    QString cnpjNFSe();
    void gerenciaReenvioemailsNFSe(data::TQuery &query);
    // The e-mail of each NFS-e of the selection (ID_NOTA_FISCAL, NOME_DEST,
    // NUMERO_DOCUMENTO, ID_ENTIDADE_DEST) with the document controls off,
    // back on afterwards also after an error.
    void gerenciaEnvioemailsNFSe(data::TDataSet &Selecao);
    bool verificaSelecaoReenviarEmailNFSe(data::TQuery &query);
    void EnviarEmailNFSe(qint64 id, const QString &destinatario, const QString &numero, qint64 entidade);
    void ReiniciarStatusNFSe();
    bool AbaNFSeAtiva();
    void CarregarModosNFSe();
    // The list reopened, the ticks kept.
    void atualizarListaNFSe();
    // The selection check of a list of invoices: "E" at most 50, all in
    // keying; "R" all in processing; a refusal warns and answers false.
    // `documentos` names the kind in the messages ("NFe´s", "NFS-e").
    bool ValidarSelecaoNotas(data::TQuery &q, const QString &operacao,
                             const QString &documentos = QStringLiteral("NFe´s"));
    // ---- the ticked lists: load-manifest invoices, stand-alone and trip
    // CT-e; reselection after an action; invoice data and database masks
    // A column of a list's grid.
    struct TColunaGrade {
        const char *campo, *titulo;
        int largura;
    };
    // A grid over a list whose SEL column is the only one edited and lives in
    // the list's cache: `marcadas` follows it (read on opening, kept on each
    // tick); `aoMarcar` runs after a tick changed.
    template <size_t N>
    ui::TDBGrid *criarGradeMarcada(const QString &nome, ui::TTabSheet *aba, data::TDataSource &ds,
                                   data::TQuery &lista, QSet<qint64> &marcadas, const QString &campoId,
                                   const TColunaGrade (&colunas)[N], std::function<void()> aoMarcar) {
        return criarGradeMarcada(nome, aba, ds, lista, marcadas, campoId, colunas, N, std::move(aoMarcar));
    }
    ui::TDBGrid *criarGradeMarcada(const QString &nome, ui::TTabSheet *aba, data::TDataSource &ds,
                                   data::TQuery &lista, QSet<qint64> &marcadas, const QString &campoId,
                                   const TColunaGrade *colunas, size_t n, std::function<void()> aoMarcar);
    // Writes SEL of every row of the list with what `valor` gives for its
    // current tick and key; the cursor back on the row it stood.
    static void GravaSelecao(data::TQuery &lista, const QString &campoId,
                             const std::function<int(int sel, qint64 id)> &valor);
    ui::TDBGrid *DBTVRomaneio, *cxGridDBTCTeAvulso, *cxGridDBTViagem;
    data::TDataSource DS_Romaneio, DS_CTe, DS_Viagem;
    QSet<qint64> RomaneioMarcadas, CTeAvulsoMarcados, CTeViagemMarcados;
    // Shown on the NF-e tab when the reselected invoice is cancelled.
    ui::TGroupBox *GroupBoxCancelamento;
    // The lists of the company's documents (the current company when 0).
    void abrirListas(qint64 empresa);
    // The load-manifest list's statement: the company's manifests, or the
    // manifests under key 14.
    static QString SqlRomaneio(bool manifestosDaChave14);
    // Add to key list 1 (not cleared) the ticked rows' keys.
    void selecionarNotasRomaneio();
    void selecionarCTeViagem();
    void selecionarCTeAvulso();
    // The CT-e under key list 1, as Q_CTeSelecionado.
    data::TQuery &selecionarCTe();
    // Reopens the visible tab's list and ticks again the rows of `selecao`
    // (its ID_NOTA_FISCAL or ID_MDFE) it still holds; errors are logged.
    void atualizarListaMantendoSelecao(data::TDataSet &selecao);
    // The same for both CT-e lists (by ID_CTE).
    void atualizarListaCTeMantendoSelecao(data::TDataSet &selecao);
    struct TDadosNotaFiscal {
        QString numero, serie, chave;
    };
    // Number, series and key of the invoice the query stands on.
    TDadosNotaFiscal DadosNotaFiscal(data::TDataSet &query);
    // The text "dd/mm/yyyy hh24:mi:ss" through the database's TO_CHAR with
    // the mask ("," read as ".").
    void formatarDataMascara(const QString &Valor, const QString &Mascara, QString &Resultado);
    // The number through the database's TO_CHAR with the mask, padded to its
    // length; a mask with "," gives "," as the decimal separator.
    void formatarNumeroMascara(const QString &Mascara, QString &Resultado, const QVariant &Valor);
    // After a tick of a CT-e grid: the buttons the selection's kind allows.
    void cxGridDBTViagemSelPropertiesEditValueChanged(ui::TObject *Sender);
    void cxGridDBTCTeAvulsoSelPropertiesEditValueChanged(ui::TObject *Sender);
    void habilitarBotoesSelecaoCTe();
    ui::TButton *btnCertificados;
    // The access key of the NF-e list's row: its popup and the copy.
    ui::TDBText *DBText4, *DBText18;
    ui::TPopupMenu *ppChaveAcesso;
    ui::TMenuItem *CopiarChaveAcesso1;
    void DBText4Click(ui::TObject *Sender);
    void CopiarChaveAcesso1Click(ui::TObject *Sender);

    // ---- the commitment term and the conference reports
    // Sales parameters of the active list's company (the commitment term's
    // template).
    data::TQuery Q_ParametrosVendas;
    // "Termo Compromisso": the template printed for the load manifests of
    // the ticked load-manifest invoices.
    void btnTermoCompromissoClick(ui::TObject *Sender);
    // The conference reports with the company logo (loaded once per image
    // for the life of the screen) and their detail data.
    std::unique_ptr<report::TReport> ppRelatorio, DacteConferencia, ppRCT, RelatorioNFSe, ppVoucher;
    report::TRImage *ppImage2, *ppImage3, *ppImage4, *ppImage5, *ppImage7;
    data::TQuery Q_DacteConferencia, Q_DacteTransportador, Q_DanfeConferenciaNFSe, Q_DanfeConferenciaFatura,
        Q_DanfeConferenciaItem;
    void criarRelatorios();
    void ppRelatorioBeforePrint(report::TReport *Sender);
    void DacteConferenciaBeforePrint(report::TReport *Sender);
    void ppRCTBeforePrint(report::TReport *Sender);
    void RelatorioNFSeBeforePrint(report::TReport *Sender);
    void ppVoucherBeforePrint(report::TReport *Sender);
    // The CT-e's vehicles for the CT-e the report stands on.
    void ppDetailBand4BeforePrint(report::TRBand *Sender);
    // The invoice's instalments and items for the invoice it stands on.
    void ppGroupHeaderBand9BeforePrint(report::TRBand *Sender);
    void ppDetailBand19BeforePrint(report::TRBand *Sender);

    // ---- start-up and settings
    void HabilitarControleContingenciaEPEC(bool Habilitar);
    bool permiteContingenciaFSDA(double CodigoEmpresa);
    void desabilitarItemModo(ui::TComboBox *Combo, int Indice, bool Desabilitar);
    void retornaModoCTe(QString &Modo);
    void consultarNumeroAutomatico(const QString &Tipo, QString &Valor);
    void configurarImpressaoUnidadeTributada();
    void VerificaVencimentoCertificado(const QString &tipo);
    QDate dataVigenciaNotaTecnica(const QString &CodigoTecnico, double Versao, qint64 IdMDFe);
    QDate consultarVigenciaNotaTecnica(const QString &CodigoTecnico, const QString &Modelo, const QString &Ambiente,
                                       double Versao, double Empresa);
    QDate consultarVigenciaNotaTecnicaPDV(const QString &CodigoTecnico, const QString &Modelo,
                                          const QString &Ambiente, double Versao, double Empresa);
    bool notaTecnicaVigente(const QString &CodigoTecnico, double Versao, qint64 IdMDFe);
    bool notaTecnica2021001Vigente(qint64 IdMDFe);
    bool DadosMDFe(qint64 IdMDFe, qint64 &CodigoEmpresa, QString &Modelo);
    bool servicoSefazParalisado(const QString &Retorno);
    void Registra_Log_Retorno(const QString &form, const QString &action, const QString &obs);
    void extrairProcEventoCTe(const QString &Retorno, QString &Xml);

    // ---- TX2 documents and the shared groups (the builders of
    // edocs/mdfe and edocs/coupons with this form's writers, log and notes)
    // The manifest's document in mdfe.MDFe (and its key), stored on it.
    void montarTX2MDFe(TMDFe &mdfe, double lote);
    void gravarTX2MDFe(const TMDFe &mdfe);
    void gerarTagsCIOT(TMDFe &Documento);
    void gerarTagsContratante(TMDFe &Documento);
    void gerarTagsSeguroMDFe(TMDFe &Documento);
    // The coupon's document in cupom.NFCe (and its key); false when none may
    // be sent (the reason in the log). The environment is lblAmbiente's,
    // else the coupon session's status.
    bool GerarTX2NFCe(TNFCe &cupom, ui::TRichEdit *mmFita);
    void GravarTX2NFCe(const TNFCe &cupom);
    // The invoice's autXML groups, one per authorised entity: its CNPJ (a
    // 14-character document) or its CPF, without punctuation.
    void gerarTagsAutXML(QStringList &Lista, qint64 IdNotaFiscal);
    static QString Q_TagsNFeAutorizaXML();
    // The invoice's payment groups: one YA per card payment of its order (a
    // collection kind of type 'CT' with its acquirer and the order's latest
    // card transaction), else per payment of the invoice itself; then the
    // intermediary's YB for an outgoing invoice sold through one. The
    // environment is lblAmbiente's, else the middleware's status ("P"
    // without one). False, with a red log line and the invoice back in
    // keying, when a payment code 16 to 19 comes before its note's date.
    bool gerarTagsPagamento(QStringList &Lista, qint64 IdNotaFiscal);
    static QString Q_TagsNFePagamentoCartao();
    static QString Q_ParteNFe();
    // An item's export fields (its order line's container data: the first
    // row, no markers), its detExport groups and its fuel's LA18 groups.
    void gerarTagsExportacaoItem(QStringList &Lista, qint64 IdItemNota);
    void gerarTagsDetExport(QStringList &Lista, qint64 IdItemNota);
    void gerarTagsOrigemCombustivel(QStringList &Lista, qint64 IdItemNota);
    static QString Q_TagsNFeItemExportacao();
    static QString Q_DetExportIndireta();
    static QString Q_TagsNFeItemIndicadorOrigemCombustivel();
    // The CT-e's vehicles and ICMS checked before it is sent, each failure
    // in red in the log; false when any failed.
    bool validarTagsCTe(const QString &NumeroDocumento, double IdCte);
    static QString Q_TagsCTeVeiculos();
    static QString Q_TagsCTe();
    // The recipients line of the CT-e's e-mail request (the billing e-mails
    // of the party that pays it) added to Documento.CTe.
    void montarEmailDestinatarioCTe(TCTe &Documento);
    static QString Q_EnvEmail();
    static bool validarUF(const QString &UF);
    static void validarSeriePessoaFisica(int Serie, bool PessoaFisica);

    // ---- point-of-sale coupons: the public operations; the work (and the
    // rest of the coupon operations) lives in Cupons, which a background
    // sender may drive from its own thread.
    TServicosCupom Cupons;
    void setarParametrosEDocNFCe(int empresa, TTipoConexao tipoConexao, double Sequencial_PDV,
                                 TOrigemEnvio_Log Origem_Envio_log) {
        Cupons.setarParametrosEDocNFCe(empresa, tipoConexao, Sequencial_PDV, Origem_Envio_log);
    }
    TStatusNFCe ConsultarStatusNFCe(ui::TRichEdit *mmFita) { return Cupons.ConsultarStatusNFCe(mmFita); }
    TStatusNFCe ConsultarStatusNFe(ui::TRichEdit *mmFita) { return Cupons.ConsultarStatusNFe(mmFita); }
    TStatusNFCe ValidarStatusNFCe(const QString &retorno) { return Cupons.ValidarStatusNFCe(retorno); }
    double GerarNFCeNumeroLote(TTipoEnvioNFCe TipoEnvio) { return Cupons.GerarNFCeNumeroLote(TipoEnvio); }
    void RegistrarLogNFCe(const QString &Ocorrencia, ui::TRichEdit *mmFita, double idCupom) {
        Cupons.RegistrarLogNFCe(Ocorrencia, mmFita, idCupom);
    }
    QDateTime fDataServidor() { return Cupons.fDataServidor(); }
    QDateTime ServerDate() { return Cupons.ServerDate(); }
    void GravarXMLRetornoSefaz(const QString &XMLEnvio_RetornadoSEFAZ, const QString &RetornoSEFAZ, double id_cupom) {
        Cupons.GravarXMLRetornoSefaz(XMLEnvio_RetornadoSEFAZ, RetornoSEFAZ, id_cupom);
    }
    QString GetNomeDiretorioTemp() const { return Cupons.GetNomeDiretorioTemp(); }

    // ---- load manifests, trips and freight letters: the carrier notices,
    // the trip-monitoring send, the manifest export, the MDF-e of a manifest
    // or trip, the document and guide checks, the freight-letter print with
    // its reprint control, emission record and entry notes
    data::TQuery Q_Transportadora, qryAutoTexto, Q_DadosEmailTransp, Q_InserirNotificacao,
        Q_RomaneioEnvioMonitoramentoViagem, Q_MDFeRomaneioViagem, Q_VerificaFatVia_MDFe, Q_MDFeDocumentos,
        Q_CartaFrete, Q_CartaFreteImpressa, qryImpressaocartaFrete;
    data::TUpdateSQL updImpressaoCartaFrete;
    data::TDataSource dsCartaFrete, dsCartaFreteImpressa;
    // The selection bar's hidden "Exportar para Excel" of the load-manifest
    // tab's grid, and the trip list's scroll handler (montarRomaneio).
    ui::TButton *btnExportaRomaneioExcel = nullptr;
    void montarRomaneio();
    // The invoices of the manifests under key 14 into the tab's list.
    void abrirRomaneio();
    qint64 v_sequencial_viagem_selecionada = 0;
    // Queues one e-mail notice per carrier address for the manifests of the
    // selection's authorised invoices (rows of VORNA.NOTIFICACAO).
    void EnviarEmailTransportadora(data::TQuery &query);
    // Sends the manifests under key 14 of trip-monitoring companies (layout
    // 'T') through the hidden trip-monitoring screen.
    void enviarMonitoramentoViagem();
    void btnExportaRomaneioExcelClick(ui::TObject *Sender);
    void habilitaEdocViagem(qint64 sequencial_romaneio, qint64 id_cte_viagem);
    void verificarMDFeViagem(qint64 sequencial_romaneio, qint64 id_cte_viagem);
    void Q_ViagemAfterScroll(data::TDataSet *DataSet);
    // True when the first MDF-e carrying the CT-e (id_nota_fiscal 0) or the
    // invoice (id_cte 0) is neither in entry nor cancelled.
    bool documentoEmMDFeAtivo(double id_cte, double id_nota_fiscal);
    bool existeGuiaRecolhimento(double id_ordem_compra_gado, double codigo_empresa);
    // The freight letters of the CT-e: key list 1 split into 6 (new) and 5
    // (printed); new letters printed and recorded, then the reprint.
    void imprimeCartaFrete(const QList<qint64> &ctes, bool Imprimir);
    // The letters of the CT-e, new ones in Q_CartaFrete, printed ones in
    // Q_CartaFreteImpressa (key list 1 split into 6 and 5).
    void separarCartasFrete(const QList<qint64> &ctes);
    // "Documentos" on the CT-e tab: the entry notes of the ticked CT-e's letters.
    void documentosCTe();
    void reimprimirCartaFrete(bool Imprimir);
    void registrarEmissaoCartaFrete(qint64 SequencialCartaFrete);
    void qryImpressaocartaFreteAfterInsert(data::TDataSet *DataSet);
    void qryImpressaocartaFreteAfterPost(data::TDataSet *DataSet);
    void ppDetailBand7BeforePrint();
    // The warning texts of the letter at the pipeline's current row, then the
    // carrier's header rule.
    void ppCartaFreteBeforePrint();
    void verificarCabecalhoCartaFrete();
    void exibirCabecalhoCartaFrete();
    // Prints the letters of the data source (the printed ones by default)
    // to the printer without a dialog, or previews them.
    void imprimirCartaFrete(bool Imprimir, data::TDataSource *Origem = nullptr);
    // An incoming invoice for every letter of both lists that has none.
    void geraNotaEntradaCartaFrete();
    // The report (its items by their names), built on first use.
    std::shared_ptr<struct TCartaFreteRelatorio> ppCartaFrete;
    TCartaFreteRelatorio &relatorioCartaFrete();

    // ---- the trips' fuel supply orders and the manager's guard checks
    // The supply orders of the trips of the selected CT-e (key list 5), not
    // cancelled nor spent, one per band; printed without a dialog or shown
    // in the preview.
    data::TQuery Q_CTE_Viagem_Abastecimento;
    std::unique_ptr<report::TReport> ppRViagemAbastecimento;
    report::TRImage *ppImageAbastecimento = nullptr;
    report::TRItem *ppLinhaDivisoria = nullptr;
    // "Utilizar Gerenciador eDoc": the printer list names the printer.
    ui::TCheckBox *chkUtilizarGerenciadorEDoc = nullptr;
    void criarOpcoesImpressora();
    void criarRelatorioAbastecimento();
    void previewAbastecimentoViagem(bool p_imprimir);
    void ppRViagemAbastecimentoBeforePrint(report::TReport *Sender);
    void ppDetailBand12BeforePrint(report::TRBand *Sender);
    // The invoice's order has an item in a return occurrence report.
    bool VerificaBO(qint64 AID_NFe);
    // Something was received of a receivable title of the CT-e.
    bool CTePossuiRecebimento(qint64 IdCte);
    // No open receivable title of the orders of the invoices under key 9.
    bool NotasSemTitulosAbertos();
    // The printer chosen in the manager's list; empty for its default.
    QString ImpressoraSelecionada();
    // Every normal-emission invoice of the load-manifest list belongs to the
    // manager's billing day (when that check is on).
    void VerificarDataFaturamentoRomaneio();
    // An order of the manifest carries a batch of a product whose material has
    // an EFD item type.
    bool RomaneioPossuiItemEFD(qint64 SequencialRomaneio);

    // ---- the outside steps of the send, cancel, resolve and undo-billing
    // flows: trip monitoring and traceability of the selection's load
    // manifests (key list 1), the receivables-financing service (Supplier
    // Pay) of its invoices, the reclassification webhook and the release of
    // the retained ICMS-ST stock an invoice consumed
    data::TQuery Q_RomaneioEnvioXMLMonitoramento, Q_RomaneioXMLSafeTrace, Q_SupplierPayClientes,
        Q_SupplierNotaCancelamento;
    // "Monitoramento": asks, then sends the selection's manifests; enabled
    // while the company sends its trips to monitoring.
    ui::TButton *BtnMonitoramento = nullptr;
    void BtnMonitoramentoClick(ui::TObject *Sender);
    // The company's switches of the send flow (utilizaSistemaMonitoramento,
    // utilizaIntegracaoSafeTrace) and the button with them.
    void lerIntegracoesEmpresa(qint64 empresa);
    // Each manifest ready for monitoring (carrier on, no invoice pending, not
    // sent yet) sent as a trip; a manifest's failure is logged, the next goes.
    void enviarXMLViagemRomaneios();
    // Each sent manifest none of whose invoices is issued withdrawn.
    void cancelarIntegracaoViagemRomaneios();
    // The issued invoices' manifests of traceability clients sent; a
    // manifest's failure is absorbed.
    void enviarXMLSafeTraceRomaneios();
    // Supplier Pay: the pre-authorisations checked before the send (an
    // error ends it), the billing (an error puts the invoice back in
    // processing) and the slips after it, the cancellation of a cancelled
    // invoice (an error puts it back in processing and is raised).
    void supplierPayValidarPreAutorizacoes();
    void supplierPayEnviarFaturamento();
    void supplierPaySolicitarBoletos();
    void supplierPayCancelarNota(qint64 IdNotaFiscal);
    // The manifest's reclassification posted to the webhook when the
    // manifest carries EFD items and the resource is configured; a failure
    // raises "Erro ao comunicar com o WebHooks".
    void enviarReclassificacaoWebhook(const QString &IdReclassificacao, const QString &Operacao);
    // The units an outgoing invoice held released to the incoming item's
    // first other control row (when positive); its rows deleted.
    void atualizarSaldoIcmsStRetido(const QString &SequencialNotaSaida);
    void excluirControleIcmsStRetido(qint64 SequencialNotaSaida);
    // What the flows call, in their order: before and after the NF-e send,
    // after each invoice's cancellation and after the cancellation, after a
    // resolve (the invoices resolved), before undoing a manifest's billing
    // and inside the transaction that undoes an invoice's.
    void integracoesAntesEnvioNFe();
    void integracoesAposEnvioNFe();
    void integracoesCancelamentoNota(qint64 IdNotaFiscal);
    void integracoesAposCancelamento();
    void integracoesAposResolucao(const QList<qint64> &NotasResolvidas);
    void integracoesDesfazerRomaneio(qint64 SequencialRomaneio);
    void integracoesDesfazerNota(qint64 SequencialNotaSaida);

    // ---- paper-form invoices printed from their order category's template
    // The printing panel's buttons.
    ui::TButton *btnImprimeNota = nullptr, *BtnCancelaIntegral = nullptr, *BtnCancelaFormulario = nullptr,
                *btnComprovante = nullptr;
    // The invoice and its items as the templates read them (RBpp_NotaFiscal,
    // RBpp_ItemNota), the template row, the user's printer.
    data::TQuery Q_NotaFiscal, Q_ItemNota, ppQ_Reports, Q_UsuarioPreferencias;
    // The report of the invoice being printed (replaced for every invoice).
    std::unique_ptr<report::TReport> CurrentReport;
    // The printer CurrentReport prints on (empty: the default one).
    QString ImpressoraNotaLayout;
    // Prints CurrentReport; by default on the current printer, without a
    // dialog (the tests write each report to a file).
    std::function<void(report::TReport &)> ImprimeRelatorioNota;
    void btnImprimeNotaClick(ui::TObject *Sender);
    // Prints the selection's invoices, each by its category's template, once
    // the first form's number is confirmed; each printed one becomes 'A'.
    void imprimirNotaLayout(data::TQuery &Selecao);
    // One to 50 invoices, all in keying.
    bool validarSelecaoImpressao();
    void AtribuiPropriedadesImpressora();
    void CriaNovoReport();
    // The fields a template reads. RBpp_NotaFiscal: ID_NOTA_FISCAL,
    // CODIGO_EMPRESA, SERIE, NUMERO_NOTA, NUMERO_DOCUMENTO, SITUACAO,
    // DATA_EMISSAO, DATA_SAIDA_ENTRADA, OBSERVACOES, CATEGORIA, VALOR_TOTAL,
    // NOME_, DOCUMENTO_, ENDERECO_, NUMERO_, BAIRRO_, CIDADE_, UF_DESTINATARIO,
    // VALOR_EXTENSO (Portuguese), VALOR_EXTENSO_ESPANHOL, VALOR_EXTENSO_INGLES,
    // ID_LAYOUT_NOTA_FISCAL, DESC_CATEGORIA, CONDICAO_PAGAMENTO,
    // PRAZO_PAGAMENTO, TOTAL_EXENTA, TOTAL_GRAVADA_5, TOTAL_GRAVADA_10,
    // VALOR_IVA_5, VALOR_IVA_10, VALOR_IVA_TOTAL, SEQUENCIAL_ROMANEIO,
    // PLACA_VEICULO, DESCRICAO_VEICULO, NOME_MOTORISTA, NOME_TRANSPORTADORA,
    // DOCUMENTO_TRANSPORTADORA, INCOTERM, NAVIO, NUMERO_INVOICE, CONTAINER,
    // TEXTO_RODAPE. RBpp_ItemNota: ID_ITEM_NOTA, CODIGO_PRODUTO,
    // DESCRICAO_PRODUTO, DESCRICAO_ITEM, UNIDADE_MEDIDA, QUANTIDADE, PESO,
    // VALOR_UNITARIO, VALOR_TOTAL, NCM, CST, PERCENTUAL_IVA, VALOR_EXENTA,
    // VALOR_GRAVADA_5, VALOR_GRAVADA_10.
    void prepararDadosRelatorioNota(qint64 IdNotaFiscal);
    void removerDadosRelatorioNota();
    void setarSituacaoNotaImpressa(qint64 IdNotaFiscal);
    void habilitaControlesImpressao(bool habilitar, bool habilitarCasoException);
    // "Integral" cancels the printed invoice itself, "Formulário" its paper
    // form only; both through the cancellation dialog, per selected invoice.
    void BtnCancelaIntegralClick(ui::TObject *Sender);
    void BtnCancelaFormularioClick(ui::TObject *Sender);
    void cancelarImpressao(int pImprime);
    // An empty selection warns and aborts.
    void verificaSelecaoCancelamento(data::TQuery &Selecao);
    // Shows the dialog; once confirmed, cancels each invoice of the
    // selection (cancelarNotaImpressa); an error ends it and is raised.
    void gerenciaCancelamento(data::TQuery &Selecao, TF_eDocCancelamento &Dialogo);
    // One printed invoice cancelled in the database (when the dialog asked
    // for it); another state only warns.
    void cancelarNotaImpressa(qint64 IdNotaFiscal);
    data::TQuery Q_cancelamento;
    // ---- shipping files: an invoice's shipping data in the client's text
    // layout ("F" fixed width, "P" ";", "I" "|", "T" ","); other kinds give an
    // empty file. The field being written ("3 - Peso Bruto"), quoted by the
    // caller when writing fails.
    QString campoAtualExpedicao;
    // Layout reads of the last file written (one per run).
    qint64 leiturasLayoutExpedicao = 0;
    void gerarArquivoExpedicaoTexto(data::TDataSet &Consulta, const QString &Tipo, qint64 IdLayout,
                                    const QString &Arquivo);
    void formatoLayoutExpedicao(QString &Formato, qint64 IdLayout);
    static void completarComEspacos(const QString &Mascara, const QVariant &Valor, QString &Resultado);
    // The shipping data of the invoice with the layout's fields in layout
    // order, each named after its description.
    void abrirConsultaExpedicao(data::TQuery &Consulta, qint64 IdNotaFiscal, qint64 IdLayout);
    // The invoice's file in the layout written into the temporary folder
    // ("EXPEDICAO_NF<number>.txt"); its path.
    QString gerarArquivoExpedicaoNota(qint64 IdNotaFiscal, qint64 IdLayout);

    // ---- cargo-insurance endorsement of the CT-e (U_eDocAverbacao)
    ui::TButton *btnAverbarSeguro = nullptr, *btnAverbarSeguroManual = nullptr;
    void criarBotoesAverbacao(ui::TWinControl *barra, int ordem);
    void btnAverbarSeguroClick(ui::TObject *Sender);
    // Declares the selection's CT-e (withdraws the cancelled ones), then
    // the cancelled CT-e whose withdrawal is pending; database errors end
    // the walk and are logged.
    void averbarSeguroCTe(data::TDataSet &Selecao);
    void processarAverbacao(data::TDataSet &Selecao);
    // One reply's writes (the CT-e's insurance, its trip order's insurance,
    // the manifests' endorsement numbers), all or none.
    void gravarRetornoAverbacao(const TXMLAverbacao &Retorno, bool Cancelamento, qint64 IdCte);
    data::TQuery &selecionarCTeAverbacaoPendente();

    // ---- buttons: what each tab's flow does (filled by the document flows)
    using Acao = std::function<void()>;
    std::map<QString, std::map<ui::TTabSheet *, Acao>> Acoes;
    void btnEnviaClick(ui::TObject *Sender);
    void btnAtualizaStatusClick(ui::TObject *Sender);
    void comboModoChange(ui::TObject *Sender);

private:
    void Despacha(const QString &acao);
    void AplicaModo(const QString &modo, bool contingencia);
    data::TDatabase *Conexao(TTipoConexao tipo);
    bool configurado_ = false;
    bool gerenciandoMDFe_ = false;
    bool gerenciandoNFSe_ = false;
    qint64 chaveNFSe_ = 0;
};

extern TF_eDoc *F_eDoc;
