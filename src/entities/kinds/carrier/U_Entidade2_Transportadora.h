// TF_Entidade2_Transportadora: the carrier kind of the entity the entity
// record holds open: vehicle and manager, purchase and sales freight,
// subcontracting and the freight-payment card, CT-e and MDF-e issue with
// their per-company series, insurance, certificates and trip monitoring.
// It writes into the entity record's transaction; the carrier row and its
// kind link go in under one savepoint, the lists row by row.
#pragma once

#include "entities/kinds/carrier/RegrasTransportadora.h"
#include "frame/forms/C_DetailGrid2.h"
#include "frame/forms/C_DetailGrid5.h"

#include <functional>
#include <map>

class TF_Entidade2_Transportadora : public TF_DetailGrid2 {
    UI_CLASS(TF_Entidade2_Transportadora, TF_DetailGrid2)
public:
    explicit TF_Entidade2_Transportadora(ui::TComponent *AOwner);
    ~TF_Entidade2_Transportadora() override;

    std::unique_ptr<data::TQuery> QryTransportadora, Q_Rateio_Frete_Compra, Q_Transportadora_Frete_Venda,
        qryTransportadora_Serie, Q_SerieEmpresa, qryTransportadora_Seguro, qryCND, qryOperadora,
        qryTipoCartao, qryTipoPropriedade;
    std::unique_ptr<data::TUpdateSQL> updTransportadora, updRateio, updFreteVenda, updSerie, updSerieEmpresa,
        updSeguro, updCND;
    std::unique_ptr<data::TDataSource> dsTransportadora, dsRateio, dsFreteVenda, dsSerie, dsSerieEmpresa,
        dsSeguro, dsCND, dsOperadora, dsTipoCartao, dsTipoPropriedade;

    // The CT-e boxes and the MDF-e box act only while these are set.
    bool AcionaEventoChkBox = false;
    bool AcionaEventoCbxManifesto = false;
    QString MASK_CPF;
    QString CNPJ_Empresa;
    bool PermiteSeguro = false;
    transportadora::ConfigSubcontratacao Config;

    ui::TLabel *lblEntidade = nullptr, *lblNomeGerente = nullptr;
    ui::TDBEdit *dbePlaca = nullptr, *dbeUFPlaca = nullptr, *dbeCapacidade = nullptr,
                *dbeCapacidadeM3 = nullptr, *dbeGerente = nullptr;
    ui::TSpeedButton *sbGerente = nullptr;
    ui::TPageControl *PageControl1 = nullptr, *pcFreteVenda = nullptr, *pcConhecimento = nullptr;
    ui::TTabSheet *tsFreteCompra = nullptr, *tsFreteVenda = nullptr, *tsConhecimento = nullptr,
                  *tsManifesto = nullptr, *tsMonitoramento = nullptr, *tsFrete = nullptr,
                  *tsSubcontratacao = nullptr, *tsGeral = nullptr, *tsSeguro = nullptr, *tsCND = nullptr;
    // purchase freight
    ui::TDBEdit *dbeMetodoCompra = nullptr, *dbeEspecie = nullptr, *dbeSerie = nullptr,
                *dbeCategoriaEntrada = nullptr, *dbeNaturezaDE = nullptr, *dbeNaturezaFE = nullptr;
    ui::TDBCheckBox *chkGeraCtrc = nullptr;
    ui::TDBGrid *grdRateio = nullptr;
    ui::TButton *B_AdicionaRateio = nullptr, *B_ExcluiRateio = nullptr;
    // sales freight and subcontracting
    ui::TDBGrid *grdFreteVenda = nullptr;
    ui::TButton *B_AdicionaFreteVenda = nullptr, *B_ModificaFreteVenda = nullptr,
                *B_ExcluiFreteVenda = nullptr;
    ui::TDBCheckBox *chkAceitaObs = nullptr, *chkDescontarTaxa = nullptr, *chkComestivel = nullptr,
                    *chkNaoComestivel = nullptr, *chkEnviarEmail = nullptr, *chkSubcontratado = nullptr;
    ui::TDBEdit *dbeTaxa = nullptr, *dbeAutoTexto = nullptr, *dbeEmpresaLocal = nullptr,
                *dbeEspecieTitulo = nullptr, *dbeEmpenho = nullptr;
    ui::TDBRadioGroup *rgFormaDesconto = nullptr;
    ui::TRadioGroup *rgTipoSubcontratacao = nullptr;
    ui::TGroupBox *gbCartao = nullptr;
    ui::TPageControl *pcCartao = nullptr;
    ui::TTabSheet *tsDadosCartao = nullptr, *tsPortador = nullptr;
    // The sales list's status line: what F3 looks up in the current column.
    ui::TStatusBar *sbFreteVenda = nullptr;
    ui::TPopupMenu *pmRateio = nullptr, *pmFreteVenda = nullptr, *pmSerie = nullptr, *pmSeguro = nullptr,
                   *pmCND = nullptr, *pmSerieMdfe = nullptr;
    ui::TDBEdit *dbeBanco = nullptr, *dbeNumeroCartao = nullptr, *dbeNumeroControle = nullptr,
                *dbeStatus = nullptr, *dbePortadorNome = nullptr, *dbeResideDesde = nullptr,
                *dbePortadorRG = nullptr, *dbePortadorCPF = nullptr, *dbePortadorNascimento = nullptr;
    ui::TDBLookupComboBox *cbTipoCartao = nullptr, *cbOperadora = nullptr, *cbTipoPropriedade = nullptr;
    ui::TButton *B_Consultar = nullptr, *B_IncluirCartao = nullptr;
    // CT-e
    ui::TCheckBox *chkGerarCte = nullptr, *chkSerieForaEstado = nullptr, *chkGerarMdfe = nullptr;
    ui::TDBEdit *dbeSerieTransporte = nullptr, *dbeSerieForaEstado = nullptr, *dbeSituacaoPisCofins = nullptr,
                *dbeAliquotaPis = nullptr, *dbeAliquotaCofins = nullptr, *dbeRntrc = nullptr;
    ui::TDBGrid *grdSerie = nullptr, *grdSeguro = nullptr, *grdCND = nullptr, *grdSerieMdfe = nullptr;
    ui::TButton *B_IncluiSerie = nullptr, *B_AlteraSerie = nullptr, *B_ExcluiSerie = nullptr;
    ui::TButton *B_IncluiSeguro = nullptr, *B_AlteraSeguro = nullptr, *B_ExcluiSeguro = nullptr;
    ui::TButton *B_IncluiCND = nullptr, *B_AlteraCND = nullptr, *B_ExcluiCND = nullptr;
    // MDF-e and monitoring
    ui::TDBEdit *dbeRntrcMdfe = nullptr, *dbeCategoria = nullptr;
    ui::TComboBox *cbTipoEmitente = nullptr, *cbTipoTransportador = nullptr;
    ui::TDBCheckBox *chkMdfeAutomatico = nullptr, *chkMonitoramento = nullptr;
    ui::TButton *B_IncluiEmpresa = nullptr, *B_ExcluiEmpresa = nullptr;

    // The save: the row posted (its validation pass), written with its kind
    // link under one savepoint; true, or raises (an abort stays silent).
    bool GravaTransportadora();
    bool ValidaSituacaoTributariaPisCofins();
    bool ValidaTipoSubcontratacao(int ItemIndex);
    void PreencheTituloSubcontratacao();

    void FormShow(ui::TObject *Sender) override;
    void B_GravaClick(ui::TObject *Sender) override;
    void B_SairClick(ui::TObject *Sender) override;
    void FormClose(ui::TObject *Sender, ui::TCloseAction &Action) override;
    void FormCloseQuery(ui::TObject *Sender, bool &CanClose);

    void chkGerarCteClick(ui::TObject *Sender);
    void chkSerieForaEstadoClick(ui::TObject *Sender);
    void chkGerarMdfeClick(ui::TObject *Sender);
    void chkSubcontratadoClick(ui::TObject *Sender);
    void rgTipoSubcontratacaoClick(ui::TObject *Sender);
    void chkGeraCtrcClick(ui::TObject *Sender);
    void chkDescontarTaxaClick(ui::TObject *Sender);
    void chkEnviarEmailClick(ui::TObject *Sender);
    void cbTipoEmitenteChange(ui::TObject *Sender);
    void cbTipoTransportadorChange(ui::TObject *Sender);
    void B_ConsultarClick(ui::TObject *Sender);
    void B_IncluirCartaoClick(ui::TObject *Sender);
    void dbeGerenteExit(ui::TObject *Sender);
    // The apportionment grid: a key puts the list into editing, F3 on a
    // title-kind column looks the kind up, leaving it takes the kind's code.
    void grdRateioKeyDown(ui::Word &Key, ui::TShiftState Shift);
    void grdRateioColExit(int coluna);
    // The sales grid: F3 (or the column's lookup) by column, the status
    // line on entering a column, descriptions refreshed on leaving one.
    void grdFreteVendaKeyDown(ui::Word &Key, ui::TShiftState Shift);
    void grdFreteVendaColEnter();
    void grdFreteVendaColExit(int coluna);
    void PesquisaFreteVenda();
    void sbGerenteClick(ui::TObject *Sender);
    // Add (0), change (1) or delete (2) in a list.
    void SerieClick(int acao);
    void SeguroClick(int acao);
    void CNDClick(int acao);
    void RateioClick(int acao);
    void FreteVendaClick(int acao);
    void B_IncluiEmpresaClick(ui::TObject *Sender);
    void B_ExcluiEmpresaClick(ui::TObject *Sender);

    bool Editando() const;
    // Puts the carrier row into editing (a new row when there is none).
    void PoeEmEdicao();
    // Posts a carrier row being edited, then puts it into editing again.
    void PostaEReedita();
    void AbreListas();
    void AplicaCte();
    void AplicaMdfe();
    void AplicaTaxaMonitoramento();
    void AplicaEmail();
    // The card holder: a natural person (any entity but a legal one) is the
    // holder, name, RG and CPF filled from the entity and locked; a legal
    // person types them.
    void AplicaPortador();
    void AplicaCtrc(bool habilita);
    void MostraRecusa(const transportadora::Recusa &r);

    // A coded edit: F3 opens its lookup (the chosen code is stored and the
    // exit runs); leaving it puts the row into editing and runs `saida`.
    void Codifica(ui::TDBEdit *e, const QString &sqlPesquisa, const QString &ordem,
                  const std::function<void()> &saida);
    // The description column filled from a lookup of the edit's code, or
    // emptied with the warning (when one is given) and the focus kept.
    void Descreve(ui::TDBEdit *e, const char *descricao, const std::optional<QString> &achada,
                  const QString &aviso = {});
    // The lookup button beside a coded edit (nullptr for an edit without one).
    ui::TSpeedButton *BotaoPesquisa(ui::TDBEdit *e) const;

private:
    bool editavel_ = true;
    bool travaTipoTransportador_ = false;
    int colunaRateio_ = 0, colunaFreteVenda_ = 0;
    bool moveColuna_ = false; // a column selected by the screen itself runs no exit
    void SelecionaColuna(ui::TDBGrid *grade, int coluna);
    // Puts a list into editing; an empty one starts a row (the carrier saved first).
    void EditaLista(data::TQuery *q, int acaoNova);
    std::map<ui::TDBEdit *, ui::TSpeedButton *> botoes_;
    std::map<ui::TDBEdit *, std::function<void()>> pesquisas_;
    void MostraRecusaLista(const transportadora::Recusa &r, ui::TDBGrid *grade);
    void HabilitaBotao(ui::TDBEdit *e, bool on);
    ui::TWinControl *Controle(transportadora::Foco f);
};

extern TF_Entidade2_Transportadora *F_Entidade2_Transportadora;

// The per-company series dialog, the insurance dialog and the certificate
// dialog, bound to the carrier screen's lists.
class TF_Entidade2_Transportadora_Serie : public TF_DetailGrid5 {
    UI_CLASS(TF_Entidade2_Transportadora_Serie, TF_DetailGrid5)
public:
    TF_Entidade2_Transportadora_Serie(ui::TComponent *AOwner, data::TDataSource *ds);
    ui::TDBEdit *dbeCodigo = nullptr, *dbeEmpresa = nullptr, *dbeRazao = nullptr, *dbeSerie = nullptr,
                *dbeSerieForaEstado = nullptr, *dbeSerieMdfe = nullptr;
    ui::TSpeedButton *sbEmpresa = nullptr;
    void FormShow(ui::TObject *Sender) override;
    void B_GravaClick(ui::TObject *Sender) override;
    void sbEmpresaClick(ui::TObject *Sender);
    void AlinhaSerieMdfe();
};

class TF_Entidade2_Transportadora_Seguro : public TF_DetailGrid5 {
    UI_CLASS(TF_Entidade2_Transportadora_Seguro, TF_DetailGrid5)
public:
    TF_Entidade2_Transportadora_Seguro(ui::TComponent *AOwner, data::TDataSource *ds);
    ui::TDBEdit *dbeCodigo = nullptr, *dbeSeguradora = nullptr, *dbeNomeSeguradora = nullptr,
                *dbeApolice = nullptr, *dbeContrato = nullptr, *dbeValidade = nullptr, *dbeLimite = nullptr,
                *dbeFracionado = nullptr;
    void FormShow(ui::TObject *Sender) override;
    void B_GravaClick(ui::TObject *Sender) override;
    void dbeSeguradoraExit(ui::TObject *Sender);
};

class TF_Entidade2_Transportadora_CND : public TF_DetailGrid5 {
    UI_CLASS(TF_Entidade2_Transportadora_CND, TF_DetailGrid5)
public:
    TF_Entidade2_Transportadora_CND(ui::TComponent *AOwner, data::TDataSource *ds);
    ui::TDBEdit *dbeCodigo = nullptr, *dbeNumero = nullptr, *dbeProtocolo = nullptr, *dbeValidade = nullptr;
    void B_GravaClick(ui::TObject *Sender) override;
};

extern TF_Entidade2_Transportadora_Serie *F_Entidade2_Transportadora_Serie;
extern TF_Entidade2_Transportadora_Seguro *F_Entidade2_Transportadora_Seguro;
extern TF_Entidade2_Transportadora_CND *F_Entidade2_Transportadora_CND;

namespace transportadora {
// The current company's row; without it the screen does not open.
bool EmpresaAtualCadastrada(QString *cnpj = nullptr);
} // namespace transportadora
