// TF_Entidade2_Fornecedor: the supplier kind of the entity the entity record
// holds open: purchasing, payment and reception data, the purchase-block
// history. It writes into the entity record's transaction; the supplier row
// and its kind link go in under one savepoint.
#pragma once

#include "frame/forms/C_DetailGrid2.h"

class TF_Entidade2_Fornecedor : public TF_DetailGrid2 {
    UI_CLASS(TF_Entidade2_Fornecedor, TF_DetailGrid2)
public:
    explicit TF_Entidade2_Fornecedor(ui::TComponent *AOwner);
    ~TF_Entidade2_Fornecedor() override;

    // Set by an opener that shows the supplier only (purchase approval).
    bool SomenteLeitura = false;
    bool modifica = false;

    std::unique_ptr<data::TQuery> qryFornecedor;
    std::unique_ptr<data::TUpdateSQL> updFornecedor;
    std::unique_ptr<data::TDataSource> dsFornecedor;
    std::unique_ptr<data::TQuery> qryContas;
    std::unique_ptr<data::TUpdateSQL> updContas;
    std::unique_ptr<data::TDataSource> dsContas;
    std::unique_ptr<data::TQuery> qryHistoricoBloqueio;
    std::unique_ptr<data::TDataSource> dsHistoricoBloqueio;
    std::unique_ptr<data::TQuery> qryGrupo;
    std::unique_ptr<data::TDataSource> dsGrupo;
    std::unique_ptr<data::TQuery> qryMaterial;
    std::unique_ptr<data::TDataSource> dsMaterial;
    std::unique_ptr<data::TQuery> qryParametroFornecedor;
    std::unique_ptr<data::TUpdateSQL> updParametroFornecedor;
    std::unique_ptr<data::TDataSource> dsParametroFornecedor;
    std::unique_ptr<data::TQuery> qryContaCategoria;
    std::unique_ptr<data::TDataSource> dsContaCategoria;
    std::unique_ptr<data::TQuery> qryOcorrencia;
    std::unique_ptr<data::TUpdateSQL> updOcorrencia;
    std::unique_ptr<data::TDataSource> dsOcorrencia;
    std::unique_ptr<data::TQuery> qryArmazem;
    std::unique_ptr<data::TUpdateSQL> updArmazem;
    std::unique_ptr<data::TDataSource> dsArmazem;

    ui::TPageControl *PageControl1 = nullptr;
    ui::TTabSheet *tsInformacoes = nullptr, *tsRecebimento = nullptr, *tsFiscal = nullptr,
                  *tsIndices = nullptr, *tsHistoricoBloqueio = nullptr, *tsFornecimento = nullptr,
                  *tsContabilidade = nullptr, *tsOcorrencia = nullptr, *tsArmazem = nullptr,
                  *tsContasBancarias = nullptr;
    ui::TDBGrid *grdOcorrencia = nullptr, *grdArmazem = nullptr, *grdGrupo = nullptr, *grdMaterial = nullptr;
    ui::TButton *B_AdicionaGrupo = nullptr, *B_ModificaGrupo = nullptr, *B_ExcluiGrupo = nullptr,
                *B_AdicionaTodos = nullptr, *B_AdicionaMaterial = nullptr, *B_ModificaMaterial = nullptr,
                *B_ExcluiMaterial = nullptr;
    ui::TDBEdit *dbeContaContabil = nullptr, *dbeDescricaoConta = nullptr, *dbeHistorico = nullptr,
                *dbeDescricaoHistorico = nullptr;
    ui::TSpeedButton *sbContaContabil = nullptr, *sbHistorico = nullptr, *sbContaSintetica = nullptr;
    ui::TDBGrid *grdParametroFornecedor = nullptr, *grdContaCategoria = nullptr;
    ui::TButton *B_AdicionaEmpresa = nullptr, *B_ExcluiEmpresa = nullptr, *B_AdicionaCategoria = nullptr,
                *B_ModificaCategoria = nullptr, *B_ExcluiCategoria = nullptr, *B_Confirma = nullptr;
    ui::TPanel *pnlContaAnalitica = nullptr;
    ui::TEdit *edtContaSintetica = nullptr;
    ui::TLabel *lblContaAnalitica = nullptr;
    ui::TComboBox *cbPesquisaGrupo = nullptr, *cbPesquisaMaterial = nullptr;
    ui::TEdit *edtPesquisaGrupo = nullptr, *edtPesquisaMaterial = nullptr;
    ui::TButton *B_AdicionaOcorrencia = nullptr, *B_ModificaOcorrencia = nullptr,
                *B_ExcluiOcorrencia = nullptr;
    ui::TButton *B_AdicionaArmazem = nullptr, *B_ModificaArmazem = nullptr, *B_ExcluiArmazem = nullptr;
    ui::TDBGrid *grdContas = nullptr;
    ui::TButton *B_AdicionaConta = nullptr, *B_ModificaConta = nullptr, *B_ExcluiConta = nullptr;
    ui::TDBRadioGroup *dbrgFormaLancamento = nullptr, *dbrgSituacao = nullptr, *dbrgTipoFornecedor = nullptr;
    ui::TDBEdit *dbeBanco = nullptr, *dbeAgencia = nullptr, *dbeDigitoAgencia = nullptr, *dbeConta = nullptr,
                *dbeDigitoConta = nullptr, *dbeCGCMatriz = nullptr, *dbeVendedor = nullptr, *dbeSIF = nullptr,
                *dbeModeloArquivo = nullptr, *dbeModeloEtiqueta = nullptr;
    ui::TDBEdit *dbeDescricaoBanco = nullptr, *dbeLayoutOC = nullptr, *dbeDescricaoLayoutOC = nullptr,
                *dbeTipo = nullptr, *dbeDescricaoTipo = nullptr, *dbeDescricaoModeloArquivo = nullptr,
                *dbeDescricaoModeloEtiqueta = nullptr, *dbeOrgaoEmissorRG = nullptr,
                *dbeInscricaoINSS = nullptr, *dbeCBO = nullptr, *dbeIndiceDesempenho = nullptr;
    ui::TDBComboBox *dbeOrgaoSanitario = nullptr;
    ui::TSpeedButton *sbBanco = nullptr, *sbLayoutOC = nullptr, *sbTipo = nullptr, *sbModeloArquivo = nullptr,
                     *sbModeloEtiqueta = nullptr;
    ui::TPanel *pnlPessoaFisica = nullptr;
    ui::TGroupBox *gbSEFIP = nullptr;
    ui::TDBRadioGroup *dbrgFormaEnvioCotacao = nullptr, *dbrgTipoConta = nullptr,
                      *dbrgFormaCalculoDifal = nullptr, *dbrgNaturezaEstabelecimento = nullptr;
    ui::TDBCheckBox *chkSujeitoPrazoFixo = nullptr, *chkSujeitoRetencaoIVA = nullptr,
                    *chkLiminarICMS = nullptr, *chkPrevidencia = nullptr;
    ui::TDBComboBox *cbTipoChave = nullptr;
    ui::TDBMemo *mmChavePix = nullptr;
    ui::TComboBox *cbFormaRecepcao = nullptr;
    ui::TDBGrid *grdHistoricoBloqueio = nullptr;
    ui::TSpeedButton *B_BloquearCompra = nullptr;

    // Saves the supplier row and its kind link; true, or raises.
    bool GravaFornecedor();
    // The reception modes' texts, by code (none first).
    static QStringList FormasRecepcao();

    void FormShow(ui::TObject *Sender) override;
    void B_GravaClick(ui::TObject *Sender) override;
    void B_SairClick(ui::TObject *Sender) override;
    void FormClose(ui::TObject *Sender, ui::TCloseAction &Action) override;
    void FormCloseQuery(ui::TObject *Sender, bool &CanClose);
    void B_BloquearCompraClick(ui::TObject *Sender);
    void cbTipoChaveChange(ui::TObject *Sender);
    void cbFormaRecepcaoChange(ui::TObject *Sender);
    void ChecaChavePix();
    // The Pix key as it is typed: digits only for a phone or a CPF/CNPJ, a
    // phone entered as +55, area code and number.
    void mmChavePixKeyPress(ui::TObject *Sender, char &Key);
    // SIF and sanitary body only for a raw-material supplier.
    void HabilitaInspecao();
    void AplicaFormaRecepcao();
    void dbeBancoExit(ui::TObject *Sender);
    void dbeLayoutOCExit(ui::TObject *Sender);
    void dbeTipoExit(ui::TObject *Sender);
    void dbeModeloArquivoExit(ui::TObject *Sender);
    void dbeModeloEtiquetaExit(ui::TObject *Sender);
    // A lookup of the information or reception tabs: the chosen value into
    // the field, then the edit's exit step.
    void Pesquisa(ui::TDBEdit *edit, const QString &sql, int coluna, const QString &titulo,
                  const std::function<void(ui::TObject *)> &saida);
    void AntesDeGravar(data::TDataSet *DataSet);
    void NovaLinha(data::TDataSet *DataSet);
    void AtualizaBloqueio();
    void AbreContas();
    // Add, change or delete a bank account: the supplier row is saved first.
    void ContaClick(int acao);
    void ContaAntesDeGravar(data::TDataSet *DataSet);
    void ContaNova(data::TDataSet *DataSet);
    // Add (0), change (1) or delete (2) an occurrence or a warehouse: the
    // supplier row is saved first.
    void OcorrenciaClick(int acao);
    void ArmazemClick(int acao);
    void AbreOcorrencias();
    // The supply tab: the families and groups the supplier serves and the
    // materials of the current one.
    void AbreGrupos();
    void AbreMateriais();
    void AtualizaGridFamiliaGrupo(double CFornec, double CFamilia, double CGrupo);
    void AtualizaGridMaterial(double CFornec, double CMaterial);
    void HabilitaBotoesFornecimento();
    void B_AdicionaGrupoClick(ui::TObject *Sender);
    void B_ModificaGrupoClick(ui::TObject *Sender);
    void B_ExcluiGrupoClick(ui::TObject *Sender);
    void B_AdicionaTodosClick(ui::TObject *Sender);
    void B_AdicionaMaterialClick(ui::TObject *Sender);
    void B_ModificaMaterialClick(ui::TObject *Sender);
    void B_ExcluiMaterialClick(ui::TObject *Sender);
    // The ledger tab: the supplier's account, per company, per category, and
    // the analytic account the accounting parameters may have created.
    void MontaContabilidade();
    void AbreContabilidade();
    void AtualizaGridContabilidade(double CFornec);
    void dbeContaContabilExit(ui::TObject *Sender);
    void dbeHistoricoExit(ui::TObject *Sender);
    void sbContaContabilClick(ui::TObject *Sender);
    void sbHistoricoClick(ui::TObject *Sender);
    void B_AdicionaEmpresaClick(ui::TObject *Sender);
    void B_ExcluiEmpresaClick(ui::TObject *Sender);
    void grdParametroFornecedorColExit(ui::TObject *Sender);
    // F3 in the per-company grid: the company or account lookup of the cell.
    void grdParametroFornecedorF3();
    void ParametroFornecedorAntesDeGravar(data::TDataSet *DataSet);
    void CategoriaClick(int acao);
    void B_ExcluiCategoriaClick(ui::TObject *Sender);
    bool UsaContaAnaliticaAutomatica();
    void PreparaContaAnalitica();
    void edtContaSinteticaExit(ui::TObject *Sender);
    void sbContaSinteticaClick(ui::TObject *Sender);
    void B_ConfirmaClick(ui::TObject *Sender);
    // The supplier's ledger account and history code resolved before a post.
    void ResolveContabilidade(data::TDataSet *DataSet);
    // Moves the grid to the first row whose chosen field starts with the text.
    void PesquisaGrade(ui::TComboBox *campos, ui::TEdit *texto, data::TQuery *q, const QStringList &nomes);
    void AbreArmazens();
    // Makes sure the supplier row exists and is saved before a sub-register
    // opens its dialog; false when the save failed or the screen is a view.
    bool GaranteFornecedor();
    // The supplier's code (0 before the first save).
    QVariant CodigoFornecedor() const;

private:
    bool editavel_ = true;
    bool permiteInserirEmpresa_ = false;
    int colunaEmpresa_ = 0; // the per-company grid's column being left
    bool Editando() const;
    void Recusa(const QString &texto, ui::TTabSheet *aba, ui::TWinControl *foco);
};

extern TF_Entidade2_Fornecedor *F_Entidade2_Fornecedor;

namespace fornecedor {
// The supplier of that code on an entity screen prepared for it, both shown
// read-only (the purchase approval's supplier record); false when the
// supplier has no entity.
bool MostraSomenteLeitura(ui::TComponent *Owner, qint64 CodigoFornecedor);
} // namespace fornecedor
