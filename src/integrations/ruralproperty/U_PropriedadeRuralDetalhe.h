// TF_PropriedadeRuralDetalhe: the edit screen of one rural property of a
// cattle producer, on the caller's property query (its MainTable): general
// and complementary data, the production system, the distances to the
// group's companies, the documents for the geo-monitoring service, the
// blocking history the caller supplies and the monitoring history with its
// request button. TCF_PropriedadeRuralDetalhe lays out the general tab.
#pragma once

#include "frame/forms/C_DetailGrid5.h"

class TF_CEP;
class TF_PropriedadeRuralDetalheDocumentos;
class TF_OrdemCompraDetalhePrioridadeMonitoramento;
class tNicePlanetAPI;

namespace propriedade {
// Applies a query's pending change and commits it at once (a transaction is
// started when none runs); a failure rolls back and goes on to the caller.
void AplicaJa(data::TQuery *q);
// Deletes the current row and applies it at once; a failure rolls back, puts
// the row back and goes on to the caller.
void ExcluiJa(data::TQuery *q);
} // namespace propriedade

class TCF_PropriedadeRuralDetalhe : public TF_DetailGrid5 {
    UI_CLASS(TCF_PropriedadeRuralDetalhe, TF_DetailGrid5)
public:
    explicit TCF_PropriedadeRuralDetalhe(ui::TComponent *AOwner);
    ~TCF_PropriedadeRuralDetalhe() override;

    // bound to MainTable when the screen is shown
    std::unique_ptr<data::TDataSource> DS_Propriedade;

    ui::TPageControl *PageControl1 = nullptr;
    ui::TTabSheet *tsDadosGerais = nullptr;
    ui::TDBEdit *dbePecuarista = nullptr, *dbeNome = nullptr, *dbeInscricao = nullptr, *DBEdit6 = nullptr,
                *dbeEndereco = nullptr, *dbeNumero = nullptr, *dbeBairro = nullptr, *dbeCidade = nullptr,
                *dbeUF = nullptr, *dbeTelefone = nullptr, *dbeAliquota = nullptr, *dbeCnpjPropriedade = nullptr,
                *dbeCaepf = nullptr, *dbeAdepara = nullptr;
    ui::TLabel *lblInscricao = nullptr, *lblAdepara = nullptr;
    ui::TDBMemo *memoRoteiro = nullptr, *memoObservacao = nullptr;
    ui::TDBCheckBox *chkHabilitadoUE = nullptr;
    ui::TSpeedButton *sbConsultaCep = nullptr;
    ui::TButton *btnCadastrarCep = nullptr;
};

class TF_PropriedadeRuralDetalhe : public TCF_PropriedadeRuralDetalhe {
    UI_CLASS(TF_PropriedadeRuralDetalhe, TCF_PropriedadeRuralDetalhe)
public:
    explicit TF_PropriedadeRuralDetalhe(ui::TComponent *AOwner);
    ~TF_PropriedadeRuralDetalhe() override;

    // ---- other tabs
    ui::TTabSheet *tsComplementares = nullptr, *tsCaracterizacao = nullptr, *tsDistancia = nullptr,
                  *tsDocumentos = nullptr, *tsHistoricoBloqueio = nullptr, *tsHistoricoMonitoramento = nullptr;
    ui::TPageControl *PageControl2 = nullptr;
    ui::TTabSheet *tsInfraEstrutura = nullptr, *tsExploracao = nullptr, *tsSistemas = nullptr,
                  *tsPastagem = nullptr, *tsDestino = nullptr;
    ui::TDBEdit *dbeNirf = nullptr, *dbeIncra = nullptr, *dbeArea = nullptr, *dbeLatitude = nullptr,
                *dbeLongitude = nullptr, *dbeMunicipioProximo = nullptr, *dbeCar = nullptr, *dbeTitulo = nullptr,
                *dbeFundepec = nullptr, *dbeCcir = nullptr, *dbeMatricula = nullptr;
    ui::TDBMemo *memoAcesso = nullptr, *memoAguada = nullptr, *memoPastagem = nullptr,
                *memoDestinoOutros = nullptr;
    ui::TDBRadioGroup *rgTipoEstabelecimento = nullptr, *rgCriacao = nullptr, *rgRocada = nullptr,
                      *rgDestino = nullptr;
    ui::TDBComboBox *cbClassificacao = nullptr;
    std::vector<ui::TDBRadioGroup *> rgInfraEstrutura;
    std::vector<ui::TDBCheckBox *> chkExploracao;

    // ---- distances
    std::unique_ptr<data::TQuery> Q_Distancia;
    std::unique_ptr<data::TUpdateSQL> U_Distancia;
    std::unique_ptr<data::TDataSource> DS_Distancia;
    ui::TDBGrid *grdDistancia = nullptr;
    ui::TSpeedButton *btnIncluiDistancia = nullptr, *btnExcluiDistancia = nullptr;
    ui::TPopupMenu *PopupDistancia = nullptr;
    ui::TMenuItem *Adiciona2 = nullptr, *Exclui2 = nullptr;

    // ---- documents
    std::unique_ptr<data::TQuery> Q_Documentos;
    std::unique_ptr<data::TUpdateSQL> U_Documentos;
    std::unique_ptr<data::TDataSource> DS_Documentos;
    ui::TDBGrid *grdDocumentos = nullptr;
    ui::TButton *btnIncluiArquivo = nullptr, *btnAlteraItem = nullptr, *btnExcluiArquivo = nullptr;

    // ---- blocking history: the caller's data source, shown as it is
    ui::TDBGrid *grdHistoricoBloqueio = nullptr;
    void DefineHistoricoBloqueio(data::TDataSource *ds);

    // ---- monitoring history
    std::unique_ptr<data::TQuery> Q_Monitoramento, Q_Parametro;
    std::unique_ptr<data::TUpdateSQL> U_Monitoramento;
    std::unique_ptr<data::TDataSource> DS_Monitoramento;
    ui::TDBGrid *grdMonitoramento = nullptr;
    ui::TPanel *pnlBandas = nullptr;
    ui::TSpeedButton *btnIntegracaoNicePlanet = nullptr;
    // The band of each column of grdMonitoramento ("Solicitação", "Monitoramento", "Mensagem").
    QStringList BandasMonitoramento;

    // subordinate screens
    TF_CEP *F_CEP = nullptr;
    TF_PropriedadeRuralDetalheDocumentos *Documentos = nullptr;
    TF_OrdemCompraDetalhePrioridadeMonitoramento *Prioridade = nullptr;

    void FormShow(ui::TObject *Sender) override;
    void B_NovoClick(ui::TObject *Sender) override;
    void B_GravaClick(ui::TObject *Sender) override;
    void B_SairClick(ui::TObject *Sender) override;
    void FormClose(ui::TObject *Sender, ui::TCloseAction &Action) override;
    void FormCloseQuery(ui::TObject *Sender, bool &CanClose);
    void PageControl1Change(ui::TObject *Sender);

    // general tab
    void AplicaAdepara();
    void AplicaRotuloInscricao();
    void AplicaDestino();
    void DBEdit6Exit(ui::TObject *Sender);
    void sbConsultaCepClick(ui::TObject *Sender);
    void btnCadastrarCepClick(ui::TObject *Sender);

    // distances
    void AbreDistancias();
    void IncluiDistanciaClick();
    void ExcluiDistanciaClick();
    void GravaDistanciaPendente();

    // documents
    void AbreDocumentos();
    void IncluiArquivoClick();
    void AlteraItemClick();
    void ExcluiArquivoClick();

    // monitoring
    void AbreMonitoramento();
    void btnIntegracaoNicePlanetClick(ui::TObject *Sender);
    void AtualizaDicaMonitoramento();
    // Opens an address the service gave, when it is the service's.
    void AbreLinkServico(const QString &link);

protected:
    void GravaVirtual() override;

private:
    bool saindoCep_ = false;
    QVariant IdPropriedade() const;
    data::TField &Campo(const char *nome) const;
    bool Editando() const;
    void Foca(ui::TWinControl *c);
    bool CepRegistroLocal();
    bool ConfereDistancias();
    void PreencheDoServico(bool focaEndereco);
    void MontaMonitoramento();
    QString EnderecoServico();
    void ConsultaMonitoramento(tNicePlanetAPI &cliente);
    void SolicitaMonitoramento(tNicePlanetAPI &cliente);
};

extern TF_PropriedadeRuralDetalhe *F_PropriedadeRuralDetalhe;
