// TF_Entidade2_Pecuarista: the cattle producer kind of the entity the entity
// record holds open: the producer's document and the CNPJ of counter-notes,
// the Funrural withheld on purchases, the reserved slaughter batches, the
// signature cards, the documents of the geo-monitoring service and the
// processes that suspend the contribution.
#pragma once

#include "frame/forms/C_DetailGrid5.h"

class TF_EntidadePecuaristaDocumentos;

class TF_Entidade2_Pecuarista : public TF_DetailGrid5 {
    UI_CLASS(TF_Entidade2_Pecuarista, TF_DetailGrid5)
public:
    explicit TF_Entidade2_Pecuarista(ui::TComponent *AOwner);
    ~TF_Entidade2_Pecuarista() override;

    std::unique_ptr<data::TQuery> Q_Pecuarista, Q_Previdencia, Q_Assinatura, Q_Documentos, Q_Processos;
    std::unique_ptr<data::TUpdateSQL> U_Pecuarista, U_Assinatura, U_Documentos, U_Processos;
    std::unique_ptr<data::TDataSource> DS_Pecuarista, DS_Previdencia, DS_Assinatura, DS_Documentos,
        DS_Processos;

    ui::TPageControl *PageControl1 = nullptr;
    ui::TTabSheet *tsDados = nullptr, *tsCartaoAssinatura = nullptr, *tsDocumentos = nullptr,
                  *tsProcessos = nullptr;
    ui::TDBEdit *dbeCodigo = nullptr, *dbeCPF_CNPJ = nullptr, *dbeCNPJ = nullptr, *dbeAliquota = nullptr,
                *dbeLoteInicial = nullptr, *dbeLoteFinal = nullptr;
    ui::TLabel *lblCPF_CNPJ = nullptr;
    ui::TDBRadioGroup *dbrgTipoPessoa = nullptr, *dbrgIncidencia = nullptr;
    ui::TGroupBox *gbCNPJ = nullptr, *gbLotes = nullptr;
    ui::TDBCheckBox *chkPossuiCNPJ = nullptr, *chkUtilizaCNPJSefaz = nullptr, *chkDestacaFunrural = nullptr;
    ui::TDBLookupComboBox *cbPrevidencia = nullptr;
    ui::TDBGrid *grdAssinatura = nullptr, *grdDocumentos = nullptr, *grdProcessos = nullptr;
    ui::TButton *B_IncluiCartao = nullptr, *B_ExcluiCartao = nullptr, *B_VisualizaCartao = nullptr,
                *B_IncluiDocumento = nullptr, *B_AlteraDocumento = nullptr, *B_ExcluiDocumento = nullptr,
                *B_IncluiProcesso = nullptr, *B_ExcluiProcesso = nullptr;
    ui::TOpenDialog *OpenDialogCartao = nullptr;

    TF_EntidadePecuaristaDocumentos *Documentos = nullptr;

    // Saves the producer row and its kind link; true, or raises.
    bool GravaDados();
    // The Funrural controls by "Destaca Funrural" and the incidence.
    void AplicaFunrural();
    // The producer's key (0 before the row exists).
    QVariant IdPecuarista() const;

    void FormShow(ui::TObject *Sender) override;
    void B_GravaClick(ui::TObject *Sender) override;
    void B_SairClick(ui::TObject *Sender) override;
    void FormCloseQuery(ui::TObject *Sender, bool &CanClose);

    void IncluiCartaoClick();
    void ExcluiCartaoClick();
    void VisualizaCartaoClick();
    void IncluiDocumentoClick();
    void AlteraDocumentoClick();
    void ExcluiDocumentoClick();
    // The link of the documents' grid: the service's return file, fetched
    // from the registered geo-monitoring address and opened.
    void AbreRetornoNicePlanet();
    void IncluiProcessoClick();
    void ExcluiProcessoClick();

private:
    bool editavel_ = true;
    data::TDatabase *Database() const { return Q_Pecuarista->Database(); }
    bool Editando() const;
    // Stores a producer row being edited before a card, document or process
    // is written, and puts it back into editing; false when the screen is
    // only shown.
    bool GaranteProdutor();
    void AbreListas();
    void NovaLinha(data::TDataSet *d);
    void AntesDeGravar(data::TDataSet *d);
    void ProcessoAntesDeGravar(data::TDataSet *d);
    void Recusa(const QString &texto, ui::TWinControl *foco);
    void AplicaRotuloDocumento();
};

extern TF_Entidade2_Pecuarista *F_Entidade2_Pecuarista;

namespace pecuarista {
// The key list that carries the producer into the process lookup.
constexpr int kListaPecuarista = 61;
} // namespace pecuarista
