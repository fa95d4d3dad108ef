// TF_Entidade2_Cliente: the client kind of the entity the entity record holds
// open: the client row with its registration data, billing address and
// remarks, its owners, attachments, delivery places, network and block
// history. It writes into the entity record's transaction: the client row
// and its kind link go in under one savepoint, and nothing is written while
// the billing postal code is not confirmed. An inactive entity's client is
// shown locked: nothing puts it into editing and closing asks nothing.
#pragma once

#include "entities/kinds/client/RegrasCliente.h"
#include "frame/forms/C_DetailGrid2.h"

#include <initializer_list>
#include <tuple>

class TF_Entidade2_Cliente_Proprietario;
class TDBCheckBoxECF;

class TF_Entidade2_Cliente : public TF_DetailGrid2 {
    UI_CLASS(TF_Entidade2_Cliente, TF_DetailGrid2)
public:
    explicit TF_Entidade2_Cliente(ui::TComponent *AOwner);
    ~TF_Entidade2_Cliente() override;

    QString MASK_CNPJ, MASK_CPF;
    QString FGuardaValorCredito; // the shown limit's value when the screen was shown
    bool FSolicitouAlteracaoCredito = false;
    bool inserindoNovo = false;
    data::Currency old_percentual; // stored share of the owner being changed

    std::unique_ptr<data::TQuery> qryCliente;
    std::unique_ptr<data::TUpdateSQL> upd_Cliente;
    std::unique_ptr<data::TDataSource> dsCliente;
    std::unique_ptr<data::TQuery> qryMatriz, qryFilial;
    std::unique_ptr<data::TDataSource> dsMatriz, dsFilial;
    std::unique_ptr<data::TQuery> Q_Bloqueio;
    std::unique_ptr<data::TDataSource> dsBloqueio;
    std::unique_ptr<data::TQuery> Q_Entidade2_Proprietario;
    std::unique_ptr<data::TUpdateSQL> upd_Proprietario;
    std::unique_ptr<data::TDataSource> dsProprietario;
    std::unique_ptr<data::TQuery> qryLocalEntrega;
    std::unique_ptr<data::TUpdateSQL> upd_LocalEntrega;
    std::unique_ptr<data::TDataSource> dsLocalEntrega;
    std::unique_ptr<data::TQuery> Q_Documentacao;
    std::unique_ptr<data::TUpdateSQL> upd_Documentacao;
    std::unique_ptr<data::TDataSource> dsDocumentacao;
    std::unique_ptr<data::TQuery> Q_Limite;
    std::unique_ptr<data::TUpdateSQL> upd_Limite;
    std::unique_ptr<data::TDataSource> dsLimite;
    std::unique_ptr<data::TQuery> Q_ClienteRepresentante;
    std::unique_ptr<data::TUpdateSQL> upd_ClienteRepresentante;
    std::unique_ptr<data::TDataSource> dsClienteRepresentante;
    std::unique_ptr<data::TQuery> qryContatoCliente, Q_Secao;
    std::unique_ptr<data::TUpdateSQL> upd_ContatoCliente, upd_Secao;
    std::unique_ptr<data::TDataSource> dsContatoCliente, dsSecao;
    std::unique_ptr<data::TQuery> Q_Propriedade;
    std::unique_ptr<data::TUpdateSQL> upd_Propriedade;
    std::unique_ptr<data::TDataSource> dsPropriedade;
    std::unique_ptr<data::TQuery> qryCND;
    std::unique_ptr<data::TUpdateSQL> upd_CND;
    std::unique_ptr<data::TDataSource> dsCND;
    std::unique_ptr<data::TQuery> Q_Ocorrencia, Q_Entidade2_Fornecedor, Q_Entidade2_Informacao;
    std::unique_ptr<data::TUpdateSQL> upd_Ocorrencia, upd_Entidade2_Informacao;
    std::unique_ptr<data::TDataSource> dsOcorrencia, dsEntidade2_Fornecedor, dsEntidade2_Informacao;
    std::unique_ptr<data::TQuery> Q_CategoriaSaida, Q_ParametroConta;
    std::unique_ptr<data::TUpdateSQL> upd_CategoriaSaida, upd_ParametroConta;
    std::unique_ptr<data::TDataSource> dsCategoriaSaida, dsParametroConta;
    std::unique_ptr<data::TQuery> Q_Dependentes;
    std::unique_ptr<data::TUpdateSQL> upd_Dependentes;
    std::unique_ptr<data::TDataSource> dsDependentes;

    ui::TPageControl *PageControl1 = nullptr;
    ui::TTabSheet *tsDadosPessoais = nullptr, *tsEnderecos = nullptr, *tsCredito = nullptr,
                  *tsPreferencias = nullptr, *tsCND = nullptr, *tsSuframa = nullptr,
                  *tsInformacoesComerciais = nullptr, *tsContabilidade = nullptr, *tsRede = nullptr,
                  *tsAgentes = nullptr, *tsBloqueios = nullptr, *tsOcorrencias = nullptr,
                  *tsDependentes = nullptr, *tsInformacoes = nullptr, *tsPropriedades = nullptr,
                  *tsContatos = nullptr, *tsSecoes = nullptr, *tsECF = nullptr, *tsObservacoes = nullptr;
    ui::TPageControl *pcPreferencias = nullptr;

    // personal data
    ui::TLabel *Label5 = nullptr, *lblInscricaoMunicipal = nullptr, *lblSituacao = nullptr;
    ui::TDBEdit *dbeCNPJMatriz = nullptr, *dbeRegiaoVenda = nullptr, *dbeDescricaoRegiao = nullptr,
                *dbeSuframa = nullptr, *dbeValidadeSuframa = nullptr, *DBEdit5 = nullptr, *DBEdit6 = nullptr,
                *DBESITUACAO = nullptr, *dbeDescricaoSituacao = nullptr, *DBEdit19 = nullptr,
                *dbeDescricaoSetor = nullptr, *dbeSequenciaEntrega = nullptr, *edtRota = nullptr,
                *dbeDescricaoRota = nullptr, *DBE_LimiteCliente = nullptr, *dbeCodigoEAN = nullptr,
                *dbeContato = nullptr, *dbeCargoContato = nullptr, *DBEdit20 = nullptr,
                *dbeDescricaoTipoCadastro = nullptr, *DBEdit21 = nullptr;
    ui::TSpeedButton *sbPesquisaRegiao = nullptr, *sbPesquisaSituacao = nullptr, *b_Setor = nullptr,
                     *btnRota = nullptr, *b_tipo_cadastro = nullptr;
    ui::TDBCheckBox *chkOrgaoPublico = nullptr;
    ui::TPanel *panLimiteCredito = nullptr, *PNL_LimiteCredHidden = nullptr;
    ui::TDBText *lblInfoSituacao = nullptr;
    ui::TButton *btnSolicitarCredito = nullptr;
    ui::TDBGrid *DBGrid10 = nullptr;
    ui::TButton *B_AdicionaProprietario = nullptr, *B_ModificaProprietario = nullptr,
                *B_ExcluiProprietario = nullptr, *btnAnexarArquivo = nullptr;
    // addresses
    ui::TDBEdit *dbeCEPCobranca = nullptr, *dbeEnderecoCobranca = nullptr, *dbeNumeroCobranca = nullptr,
                *dbeBairroCobranca = nullptr, *dbeCidadeCobranca = nullptr, *dbeUFCobranca = nullptr,
                *dbePontoReferenciaCobranca = nullptr, *dbeFoneCobranca = nullptr, *dbeFaxCobranca = nullptr,
                *dbeEMailCobranca = nullptr, *dbeCaixaPostalCobranca = nullptr, *dbeCNPJCobranca = nullptr,
                *dbeLatitudeCobranca = nullptr, *dbeLongitudeCobranca = nullptr, *dbeLatitude = nullptr,
                *dbeLongitude = nullptr, *dbePontoReferencia = nullptr, *dbeHorarioEntrega = nullptr;
    ui::TSpeedButton *btnPesquisaCEPCobranca = nullptr, *sbPesquisaCEP = nullptr, *btnMapsPrincipal = nullptr,
                     *btnMapsCobranca = nullptr, *btnMapsLocal = nullptr;
    ui::TDBGrid *grdLocalEntrega = nullptr;
    ui::TButton *B_AdicionaLocal = nullptr, *B_ModificaLocal = nullptr, *B_ExcluiLocal = nullptr;
    // network, Suframa, blocks, remarks
    ui::TDBEdit *dbeMatrizCNPJ = nullptr, *dbeMatrizNome = nullptr;
    ui::TDBGrid *dbgRede = nullptr, *grdBloqueio = nullptr;
    ui::TDBCheckBox *chkBeneficioPisCofins = nullptr, *chkObsPisCofins = nullptr,
                    *chkIncluirTaxaAdicional = nullptr;
    ui::TDBEdit *dbeAliquotaPis = nullptr, *dbeAliquotaCofins = nullptr;
    ui::TDBMemo *dbmObservacao = nullptr;
    // fixed due days
    ui::TTabSheet *tsDiasFixos = nullptr;
    ui::TDBCheckBox *chkUtilizaDiasFixos = nullptr;
    ui::TGroupBox *gbDiasFixos = nullptr;
    ui::TDBRadioGroup *rgTipoDiasPermitidos = nullptr;
    ui::TDBEdit *edtDiasVencimento = nullptr;
    std::array<ui::TCheckBox *, 7> cbDiasSemana{}; // "Dom" .. "Sab"
    // credit
    ui::TDBGrid *grdLimite = nullptr;
    ui::TButton *B_AdicionaLimite = nullptr, *B_ModificaLimite = nullptr, *B_ExcluiLimite = nullptr;
    ui::TDBEdit *dbeLimiteVigencia = nullptr;
    ui::TDBGrid *grdDocumentacao = nullptr;
    ui::TButton *B_AdicionaDocumento = nullptr, *B_RegistrarDocumento = nullptr, *B_ExcluiDocumento = nullptr;
    // sales agents
    ui::TDBGrid *grdAgentes = nullptr;
    ui::TButton *B_AdicionaAgente = nullptr, *B_ModificaAgente = nullptr, *B_ExcluiAgente = nullptr,
                *B_DetalhesAgente = nullptr;
    // contacts and sections, edited in their grids
    ui::TDBGrid *grdContatos = nullptr, *grdSecoes = nullptr;
    ui::TButton *B_AdicionaContato = nullptr, *B_ModificaContato = nullptr, *B_ExcluiContato = nullptr,
                *B_AdicionaSecao = nullptr, *B_ExcluiSecao = nullptr;
    ui::TDBGrid *grdDependentes = nullptr, *grdCND = nullptr;
    ui::TDBGrid *grdPropriedades = nullptr;
    ui::TButton *B_AdicionaPropriedade = nullptr, *B_ModificaPropriedade = nullptr, *B_ExcluiPropriedade = nullptr;
    ui::TButton *btnIncluiCND = nullptr, *btnAlteraCND = nullptr, *btnExcluiCND = nullptr;
    ui::TButton *B_AdicionaDependente = nullptr, *B_ModificaDependente = nullptr, *B_ExcluiDependente = nullptr;
    // the client's own ledger account, its account per company and the
    // analytic account created for it
    ui::TDBEdit *dbeContaContabil = nullptr, *dbeDescricaoConta = nullptr;
    ui::TSpeedButton *sbContaContabil = nullptr;
    ui::TDBGrid *grdParametroConta = nullptr;
    ui::TButton *B_AdicionaEmpresa = nullptr, *B_ExcluiEmpresa = nullptr;
    ui::TPanel *pnlContaAnalitica = nullptr;
    ui::TEdit *Edt_ContaSintetica = nullptr;
    ui::TSpeedButton *sbContaSintetica = nullptr;
    ui::TButton *B_Confirma = nullptr;
    ui::TLabel *Lbl_ContaAnalitica = nullptr;
    // ledger accounts per sales-order category
    ui::TDBGrid *grdCategoriaSaida = nullptr;
    ui::TButton *B_AdicionaCategoria = nullptr, *B_ModificaCategoria = nullptr, *B_ExcluiCategoria = nullptr;
    // occurrences and supplier information
    ui::TDBGrid *grdOcorrencias = nullptr, *grdFornecedores = nullptr, *grdInformacoes = nullptr;
    ui::TButton *B_AdicionaOcorrencia = nullptr, *B_ModificaOcorrencia = nullptr, *B_ExcluiOcorrencia = nullptr,
                *B_AbrirAnexo = nullptr;
    ui::TButton *B_AdicionaInformacao = nullptr, *B_ModificaInformacao = nullptr, *B_ExcluiInformacao = nullptr;

    // ---- routines the tabs call
    bool GravaCliente();
    bool ValidaCEP(const QString &CEP);
    void HabilitaSituacao(qint64 IdEntidade);
    bool PermiteAlterarRegiao();
    void HabilitaMotivoICMSST(bool habilita);
    bool ContaAnaliticaAutomatica(qint64 CodigoEmpresa);
    void HabilitaLayoutExpedicao(bool habilita);
    // The fixed-days controls by the check box and the radio choice, and the
    // week-day boxes by the stored text.
    void AplicaDiasFixos();
    void P_HorarioRecebimento();
    bool ValidaCNPJMatriz();
    QStringList HorariosRecebimento; // the receiving-time combo's items

    // The shape of the screen by its settings and rights, as last shown.
    cliente::Ajustes LeAjustes() const;
    cliente::AjustesDocumento LeAjustesDocumento() const;
    QVariant CodigoCliente() const;
    bool Editavel() const { return editavel_; }
    bool Editando() const;
    // Saves a client row being edited before a child row is added; false
    // when the screen is locked or the save failed.
    bool GaranteCliente();

    // ---- handlers
    void FormShow(ui::TObject *Sender) override;
    void B_GravaClick(ui::TObject *Sender) override;
    void B_SairClick(ui::TObject *Sender) override;
    void FormCloseQuery(ui::TObject *Sender, bool &CanClose);
    void qryClienteBeforePost(data::TDataSet *DataSet);
    void qryClienteAfterInsert(data::TDataSet *DataSet);
    void dsClienteDataChange();
    void PageControl1Change(ui::TObject *Sender);
    void dbeCEPCobrancaExit(ui::TObject *Sender);
    void btnPesquisaCEPCobrancaClick(ui::TObject *Sender);
    void sbPesquisaCEPClick(ui::TObject *Sender);
    void dbeRegiaoVendaExit(ui::TObject *Sender);
    void DBESITUACAOExit(ui::TObject *Sender);
    void DBEdit19Exit(ui::TObject *Sender);
    void DBEdit20Exit(ui::TObject *Sender);
    void edtRotaExit(ui::TObject *Sender);
    void ProprietarioClick(int acao);
    void LocalEntregaClick(int acao);
    void btnAnexarArquivoClick(ui::TObject *Sender);
    // New (0), change (1) or delete (2) of a credit-limit request.
    void LimiteClick(int acao);
    // Reopens the client's requests and sets their buttons: with credit
    // approval, one pending request at a time.
    void AbreLimites();
    // A new request of origin "ES" through the request register's detail.
    void btnSolicitarCreditoClick(ui::TObject *Sender);
    // New (0), delivery (1) or delete (2) of a credit document.
    void DocumentoClick(int acao);
    void AbreDocumentos();
    // New (0), change (1), removal (2) of an agent link, or the agent's own
    // record, read only (3).
    void AgenteClick(int acao);
    // Brings back the client's removed link to the agent in place of the
    // new row being inserted, committed; false when there is none (or no
    // new row) and nothing changed.
    bool AtualizaDataExclusaoAgente(const QVariant &agente, const QVariant &cliente);
    void AbreAgentes();
    // New (0), change (1) or delete (2) of a contact; new (0) or delete (2)
    // of a section.
    void ContatoClick(int acao);
    void SecaoClick(int acao);
    // F3 in the sections grid: the section or the price table of the column.
    void PesquisaSecao();
    // Leaving a column of the sections grid.
    void SecaoColExit();
    // New (0), change (1) or delete (2) of a dependant.
    void DependenteClick(int acao);
    // New (0), change (1) or delete (2) of a certificate, the client saved first.
    void CNDClick(int acao);
    // New (0), change (1) or delete (2) of one of the entity's rural
    // properties, through the rural property screen.
    void PropriedadeClick(int acao);
    // New (0), change (1) or delete (2) of an occurrence, the client saved
    // first; a taxpayer-registry occurrence keeps its history and stays.
    void OcorrenciaClick(int acao);
    // The current occurrence's file, as a copy in the user's private folder.
    void AbreAnexoOcorrencia();
    // Reopens the occurrences and the suppliers with information.
    void AbreOcorrencias();
    // The information of the current supplier.
    void AbreInformacoes();
    // New (0), change (1) or delete (2) of a supplier's information.
    void InformacaoClick(int acao);
    // New (0), change (1) or delete (2) of a category's ledger account, the
    // client saved first for the first two.
    void CategoriaClick(int acao);
    // The tab's two lists, for the client shown.
    void AbreCategorias();
    void dbeContaContabilExit(ui::TObject *Sender);
    void sbContaContabilClick(ui::TObject *Sender);
    void B_AdicionaEmpresaClick(ui::TObject *Sender);
    void B_ExcluiEmpresaClick(ui::TObject *Sender);
    // Leaving column `coluna` of the per-company grid.
    void grdParametroContaColExit(int coluna);
    void grdParametroContaF3();
    void ParametroContaAntesDeGravar(data::TDataSet *d);
    // The automatic analytic account's panel, reset as it is shown.
    void PreparaContaAnalitica();
    void Edt_ContaSinteticaExit(ui::TObject *Sender);
    void sbContaSinteticaClick(ui::TObject *Sender);
    void B_ConfirmaClick(ui::TObject *Sender);
    // The map of a coordinate pair (the warning when one is missing or it is
    // not a coordinate).
    void MostraMapa(const QString &latitude, const QString &longitude);
    // The owner check before an owner row is posted.
    void ProprietarioBeforePost(data::TDataSet *DataSet);

    // ---- billing preferences: the client's collection kinds and
    // collection instructions, each row kept through its dialog
    std::unique_ptr<data::TQuery> Q_Especie_Cobranca, Q_Instrucao_Cliente;
    std::unique_ptr<data::TUpdateSQL> upd_Especie_Cobranca, upd_Instrucao_Cliente;
    std::unique_ptr<data::TDataSource> dsEspecie_Cobranca, dsInstrucao_Cliente;
    ui::TDBGrid *grdEspecieCobranca = nullptr, *grdInstrucaoCliente = nullptr;
    ui::TButton *B_AdicionaEspecie = nullptr, *B_ModificaEspecie = nullptr, *B_ExcluiEspecie = nullptr,
                *B_AdicionaInstrucao = nullptr, *B_ModificaInstrucao = nullptr, *B_ExcluiInstrucao = nullptr;
    // New (0), change (1) or delete (2) of a collection kind or an
    // instruction, the client saved first.
    void EspecieCobrancaClick(int acao);
    void InstrucaoCobrancaClick(int acao);
    // Both lists, for the client shown.
    void AbrePreferencias();
    // Before a collection kind is posted: the default flag and its text, a
    // kind that may be nobody's default, a second default of the client.
    void EspecieCobrancaAntesDeGravar(data::TDataSet *d);

    // ---- expedition preferences: the product lines with the SIF codes
    // refused for each, the label models, the label layout and the layout
    // of the file sent by e-mail at invoicing
    std::unique_ptr<data::TQuery> Q_Cliente_Linha, Q_RestricaoSIFCliente, Q_Modelo_Etiqueta;
    std::unique_ptr<data::TUpdateSQL> upd_Cliente_Linha, upd_RestricaoSIFCliente, upd_Modelo_Etiqueta;
    std::unique_ptr<data::TDataSource> dsCliente_Linha, dsRestricaoSIFCliente, dsModelo_Etiqueta;
    ui::TDBGrid *grdClienteLinha = nullptr, *grdModeloEtiqueta = nullptr;
    ui::TButton *B_AdicionaLinha = nullptr, *B_ModificaLinha = nullptr, *B_ExcluiLinha = nullptr,
                *B_AdicionaEtiqueta = nullptr, *B_ExcluiEtiqueta = nullptr;
    ui::TDBEdit *DBEdit_LayoutEtiqueta = nullptr, *dbeDescricaoLayoutEtiqueta = nullptr,
                *DBEdit_LayoutExpedicao = nullptr, *dbeDescricaoLayoutExpedicao = nullptr;
    ui::TSpeedButton *sbLayoutEtiqueta = nullptr, *sbLayoutExpedicao = nullptr;
    ui::TDBCheckBox *chkEnviarArquivoExpedicao = nullptr;
    void MontaExpedicao();
    // Both lists, for the client shown.
    void AbreExpedicao();
    // The sub-tabs open, their buttons by the lock, the file layout by its box.
    void AplicaExpedicao();
    // New (0), change (1) or delete (2) of a line, the client saved first
    // for the dialog.
    void LinhaClick(int acao);
    // New (0) or delete (2) of a label model, a new client saved first.
    void EtiquetaClick(int acao);
    // Before a line is posted: the key of the line of the code typed.
    void LinhaAntesDeGravar(data::TDataSet *d);
    void dbeLayoutEtiquetaExit(ui::TObject *Sender);
    void sbLayoutEtiquetaClick(ui::TObject *Sender);
    void dbeLayoutExpedicaoExit(ui::TObject *Sender);
    void sbLayoutExpedicaoClick(ui::TObject *Sender);
    // ---- point of sale: the export flag and the discount the point of sale
    // grants the client
    TDBCheckBoxECF *chkExportarModuloPDV = nullptr;
    ui::TcxDBCurrencyEdit *dbeDescontoVendaECF = nullptr;
    // The discount writable (white) or read only (grey); switched off on a
    // stored client, the discount goes to 0.
    void habilitaDesabilitaECF(bool habilitar);
    // Whether the export flag may be switched off: always, unless the flag
    // (as edited or as stored) is on and the point of sale took the client,
    // which is refused with the warning. Writes nothing.
    bool permiteDesabilitarECF();
    // The tab as the screen is shown: the discount by the stored flag.
    void MostraECF();
    // ---- commercial information: the client's sales classification, each
    // code checked as it is left; the service type fixes the rest and, with
    // the client type, the sales channel
    std::unique_ptr<data::TQuery> Q_BuscaCanalVendas, Q_ValidaTipoAtendimento;
    qint64 vCodigoTipoClienteOld = 0, vIdTipoAtendimentoOld = 0;
    QVariant V_SequencialTipoCliente_OLD;
    bool V_UtilizaTabelaPrecoPadrao = false;
    ui::TDBEdit *dbeTipoCliente = nullptr, *dbeDescricaoTipoCliente = nullptr, *dbeDetalheTipoCliente = nullptr,
                *dbeTamanho = nullptr, *dbeDescricaoTamanho = nullptr, *dbeTipoAtendimento = nullptr,
                *dbeDescricaoTipoAtendimento = nullptr, *dbeMetragem = nullptr, *dbeDescricaoMetragem = nullptr,
                *dbeFuncionarios = nullptr, *dbeDescricaoFuncionarios = nullptr, *dbePublicoVendas = nullptr,
                *dbeDescricaoPublicoVendas = nullptr, *dbeCanalVendas = nullptr, *dbeDescricaoCanalVendas = nullptr,
                *dbeNivel = nullptr, *dbeDescricaoNivel = nullptr;
    ui::TSpeedButton *sbTipoCliente = nullptr, *sbTamanho = nullptr, *sbTipoAtendimento = nullptr,
                     *sbMetragem = nullptr, *sbFuncionarios = nullptr, *sbPublicoVendas = nullptr,
                     *sbNivel = nullptr;
    ui::TDBRadioGroup *rgBandejado = nullptr;
    void dbeTipoClienteExit(ui::TObject *Sender);
    void dbeTipoAtendimentoExit(ui::TObject *Sender);
    // The exits of size, floor area, staff, audience and level.
    void CodigoComercialExit(ui::TDBEdit *edit);
    // The lookup of a commercial-information code edit.
    void PesquisaComercial(ui::TDBEdit *edit);
    // Sets the sales channel from the client type and the service type (0:
    // the type's own channel); no channel clears it.
    void BuscaCanalVendas(qint64 idTipoAtendimento);
    // The type's price tables in place of the client's, when the type keeps
    // default ones; the client stored first. False when that save failed.
    bool SubstituiTabelasPreco();
    // An item of the record's service type has its tray flag, floor area,
    // staff and level (an empty value as 0).
    bool ConfereTipoAtendimento(data::TDataSet *d);

    // ---- commercial preferences: the settings of the "Preferências" tab,
    // the order categories, price tables, freight and CNAE of the client
    std::unique_ptr<data::TQuery> Q_Categoria_Pedido_Cliente, Q_TabelaPreco, Q_CNAECliente, Q_ModalidadeFrete;
    std::unique_ptr<data::TUpdateSQL> upd_Categoria_Pedido_Cliente, upd_TabelaPreco, upd_CNAECliente;
    std::unique_ptr<data::TDataSource> dsCategoria_Pedido_Cliente, dsTabelaPreco, dsCNAECliente, dsModalidadeFrete;
    ui::TDBGrid *grdCategoriaPedido = nullptr, *grdTabelaPreco = nullptr, *grdCNAE = nullptr;
    ui::TButton *B_AdicionaCategoriaPedido = nullptr, *B_ModificaCategoriaPedido = nullptr,
                *B_ExcluiCategoriaPedido = nullptr, *B_AdicionaTabelaPreco = nullptr, *B_ExcluiTabelaPreco = nullptr,
                *B_AdicionaCNAE = nullptr, *B_ExcluiCNAE = nullptr;
    ui::TDBEdit *dbeTipoTabela = nullptr, *dbeDescricaoTipoTabela = nullptr, *dbeTipoFaturamento = nullptr,
                *dbeDescricaoTipoFaturamento = nullptr, *dbeArquivoFaturamento = nullptr,
                *dbeDescricaoArquivoFaturamento = nullptr, *dbeFormaAnaliseCredito = nullptr,
                *dbeDescricaoFormaAnalise = nullptr;
    ui::TSpeedButton *sbTipoTabela = nullptr, *sbCadastraTipoTabela = nullptr, *sbTipoFaturamento = nullptr,
                     *sbArquivoFaturamento = nullptr, *sbFormaAnaliseCredito = nullptr;
    ui::TDBCheckBox *chkConsumidorFinal = nullptr, *chkCalculaICMSSTAntecipado = nullptr,
                    *chkCobrarFreteVenda = nullptr;
    ui::TDBRadioGroup *rgMotivoICMSST = nullptr, *rgUtilizaParametroExportacao = nullptr;
    ui::TDBLookupComboBox *cbModalidadeFrete = nullptr;
    ui::TDBComboBox *cbHorarioRecebimento = nullptr;
    bool V_TabelaPrecoDescentralizada = false; // the company's price tables are its own (read when shown)
    // New (0), change (1) or delete (2) of an order category, the client saved
    // first for the first two.
    void CategoriaPedidoClick(int acao);
    void CategoriaPedidoAntesDeGravar(data::TDataSet *d);
    void TabelaPrecoClick(bool adiciona);
    void TabelaPrecoAntesDeGravar(data::TDataSet *d);
    void CNAEClick(bool adiciona);
    // The stored final-consumer flag from the client's activities, committed.
    void AtualizaConsumidorFinal();
    void AbreComercial();
    // The exit of "Tipo Tabela", "Tipo Faturamento", "Arquivo Exportar
    // Faturamento" and "Forma de Análise Crédito".
    void PreferenciaComercialExit(ui::TDBEdit *edit);
    void PesquisaPreferenciaComercial(ui::TDBEdit *edit);
    void sbCadastraTipoTabelaClick(ui::TObject *Sender);

private:
    bool editavel_ = true;
    bool permiteInserirEmpresa_ = false; // only "Adiciona" starts a per-company row
    int colunaEmpresa_ = 0;              // the per-company grid's current column
    QString matrizAberta_; // the CGC_MATRIZ the network queries were last run for
    bool matrizLida_ = false;
    bool lendoDiasSemana_ = false; // the week-day boxes are being set from the row
    bool desligaPDV_ = false; // the row being posted switches the export flag off
    void MontaECF();
    void MostraDescontoECF(bool habilitar);
    // Before the row is posted: a stored client whose export flag goes off
    // needs `permiteDesabilitarECF`.
    void ConfereDesligaPDV(data::TDataSet *d);
    // After the row is applied: the pending exports of a flag switched off.
    void CancelaPDVPendente();
    void Recusa(const QString &texto, ui::TMsgDlgType tipo, ui::TTabSheet *aba, ui::TWinControl *foco);
    void AplicaDocumento(cliente::Onde onde);
    void AplicaAparencia();
    void AbreDetalhes();
    void MontaCredito();
    void MontaAgentes();
    void MontaListas();
    void MontaOcorrencias();
    void MontaContabilidade();
    void MontaPreferencias();
    void MontaComercial();
    void MontaPreferenciasComerciais();
    void AplicaAparenciaComercial(const cliente::Aparencia &v);
    // One row per code of a commercial tab: its label, the code edit, the
    // lookup button (`pesquisa` of the edit; a row without a button keeps a
    // code only the exits set) and the read-only description beside it.
    struct LinhaCodigo {
        const char *caption, *campo, *descricao;
        ui::TDBEdit **edit, **desc;
        ui::TSpeedButton **botao;
    };
    void MontaCodigos(ui::TWinControl *pai, std::initializer_list<LinhaCodigo> linhas, int y, int passo, int largura,
                      const std::function<void(ui::TDBEdit *)> &pesquisa);
    // The client saved as the collection-kind buttons ask: billing postal
    // code and head-office CNPJ first; in editing again afterwards.
    bool GravaClienteParaEspecie();
    // A button of a list tab, right of its grid, that runs `clique`.
    ui::TButton *BotaoAba(ui::TWinControl *aba, const QString &nome, const QString &caption, int y,
                          std::function<void()> clique);
    // The grid's pop-up menu: each item clicks its button when it is enabled.
    void MenuDosBotoes(ui::TDBGrid *grade, const QString &nome,
                       std::initializer_list<std::tuple<const char *, const char *, ui::TButton *>> itens);
    void AbreListas();
    void BotoesLimite();
    void CEPCobrancaRegistro();
    void CEPCobrancaServico();
    void PesquisaCodigo(ui::TDBEdit *edit, const QString &sql, int coluna,
                        const std::function<void()> &saida);
    // The same through the newer lookup dialog: its first search column and
    // operator, and the sort column when given.
    void PesquisaCodigo5(ui::TDBEdit *edit, const QString &sql, int coluna, int campoPadrao, int operadorPadrao,
                         const QString &ordem, const std::function<void()> &saida);
    // The code chosen by `abre` into the edit's field, then `saida`.
    void EscolheCodigo(ui::TDBEdit *edit, bool haPesquisa, const std::function<QVariant()> &abre,
                       const std::function<void()> &saida);
    data::TField &Campo(const QString &nome) const;
    QString Texto(const char *nome) const;
};

extern TF_Entidade2_Cliente *F_Entidade2_Cliente;
