// TF_Entidade2_Detalhe: the entity master record. One entity (firm, person
// or foreign party) is created or changed here, and each of its kinds is
// opened from here. While the screen is shown it keeps one transaction open
// on the shared connection: the entity, its kind copies, kind removals,
// contacts and the activation switch all go into it, and it is committed on
// close, by "&Novo" and after a kind screen returns. Each write that may be
// refused runs under a savepoint, so a refusal leaves the rest of the
// transaction usable; row locks are waited for only a bounded time.
#pragma once

#include "entities/core/RegrasEntidade.h"
#include "frame/forms/C_DetailGrid2.h"
#include "platform/data/Transacao.h"

#include <QDateTime>

#include <set>

class TF_CEP;
class TF_SEFAZ;
class TF_Historico_Entidade;

namespace entidade {

// The entity record the kind screens copy from (not the e-mail composer's
// recipient, which has the same name in the frame).
struct TEntidade {
    qint64 ID = 0;
    qint64 CodigoEntidade = 0;
    QString Aprovacao;
    QString TipoPessoa;
    QString CGC;
    QString IE;
    QString Nome;
    QDateTime DataNascimento;
    QString Fantasia, CEP, Endereco, Numero, Bairro, Cidade, UF, CaixaPostal;
    QString EMail, Fone, FAX, Obs, Celular;
    QDateTime DataValidade;
};

enum class TTipoConsulta { Cadastro, Consulta, Pesquisa, ConsultaParcial };

// The message shown when a row another user holds could not be locked in time.
QString MensagemRegistroEmUso();
// True for the server's answer to a lock wait that ran out.
bool ErroDeBloqueio(const std::exception &e);
// `f` under a savepoint of the open transaction (the data layer's).
using data::EmSavepoint;
// Starts a transaction when none runs, with the screen's bounded lock wait.
void IniciaTransacao(data::TDatabase *db);
// Writes the query's pending rows at once, under a savepoint of the open
// transaction, and forgets them; a failure leaves them pending.
void AplicaEmSavepoint(data::TQuery *q, const QString &nome);
// The phone kinds' descriptions ("Principal", "Celular"...) and back; empty
// for what is not a kind.
QString DescricaoTipoTelefone(const QString &codigo);
QString CodigoTipoTelefone(const QString &descricao);

} // namespace entidade

class TF_Entidade2_Detalhe : public TF_DetailGrid2 {
    UI_CLASS(TF_Entidade2_Detalhe, TF_DetailGrid2)
public:
    explicit TF_Entidade2_Detalhe(ui::TComponent *AOwner);
    ~TF_Entidade2_Detalhe() override;

    // ---- public state of the openers and the kind screens
    QString situacao; // 'N' new entity, 'A' change
    double codigoFuncionarioVeiculo = 0;
    bool ativandoDaTelaVeiculos = false;
    bool alterandoCliente = false;
    bool cadastraEnderecoCliente = false;
    QString cidade, endereco;
    bool FlagAnaliseCreditoDetalhes = false;

    // ---- data
    data::TQuery *Q_ConfigVorna = nullptr;     // the settings row
    data::TQuery *Q_Parametro_Setup = nullptr; // kind identifiers
    data::TQuery *qryEntidade = nullptr;
    data::TUpdateSQL *usqlEntidade = nullptr;
    data::TDataSource *dsEntidade = nullptr;
    data::TQuery *qryCliente = nullptr, *qryRepresentante = nullptr, *qryFornecedor = nullptr,
                 *qryTransportadora = nullptr, *qryPecuarista = nullptr, *qryAssessorPecuario = nullptr,
                 *qryFuncionario = nullptr, *qry_Cooperado = nullptr, *qryTerceiro = nullptr;
    data::TQuery *qryCPF_CNPJ = nullptr;
    data::TQuery *Q_Proprietario = nullptr;
    data::TQuery *qryLocalizaEnderecoClientes = nullptr;
    data::TDataSource *dsLocalizaEnderecoClientes = nullptr;

    // ---- controls
    ui::TPageControl *PageControl1 = nullptr;
    ui::TTabSheet *tsDados = nullptr, *tsEmail = nullptr, *tsTelefones = nullptr;
    ui::TDBRadioGroup *dbrgFormaJuridica = nullptr;
    ui::TLabel *lblEntidade = nullptr, *lblCPF_CNPJ = nullptr, *lblRazaoSocial = nullptr, *lblRG_IE = nullptr;
    ui::TDBEdit *dbeEntidade = nullptr, *dbeCPF_CNPJ = nullptr, *DBERG = nullptr, *dbeRazaoSocial = nullptr,
                *dbeNomeFantasia = nullptr, *dbeEndereco = nullptr, *DBENUMERO = nullptr,
                *DBECOMPLEMENTOENDERECO = nullptr, *dbeBairro = nullptr, *dbeCidade = nullptr,
                *dbeUF = nullptr, *dbeCEP = nullptr, *DBEPais = nullptr, *dbeDescricaoPais = nullptr,
                *dbeEMail = nullptr, *dbeCaixaPostal = nullptr, *dbeTelefone = nullptr, *dbeFAX = nullptr,
                *DBEdit1 = nullptr, *dbeRG_IE = nullptr, *DBIE_MUNI = nullptr, *DBCodigoIntegracao = nullptr,
                *dbeCNAE = nullptr;
    ui::TDBMemo *dbeObservacoes = nullptr, *DBContato = nullptr;
    ui::TDBCheckBox *CB_DocumentoTemporario = nullptr, *CkSimplesNacional = nullptr,
                    *CB_NaoContribuenteICMS = nullptr, *chkParteRelacional = nullptr,
                    *chkRegimeEspecial = nullptr;
    ui::TDBDateEdit *DBDateEdit1 = nullptr;
    ui::TDBText *DBText1 = nullptr;
    ui::TLabel *lblTelefone = nullptr, *lblFAX = nullptr, *lblCelular = nullptr;
    ui::TSpeedButton *sbPesquisaCEP = nullptr, *sbCadastroCep = nullptr, *sbPesquisaCPF_CNPJ = nullptr,
                     *b_pais = nullptr;
    ui::TPanel *pnlRegimeEspecial = nullptr, *PnlEntidadeBloqueada = nullptr;
    ui::TGroupBox *gbDadosAdicionais = nullptr, *gbTipos = nullptr;
    ui::TSpeedButton *B_Bloquear = nullptr, *B_Historico = nullptr;

    // kinds: radio buttons, check boxes and the two buttons
    ui::TRadioButton *rbCliente = nullptr, *rbRepresentante = nullptr, *rbFornecedor = nullptr,
                     *rbTransportadora = nullptr, *rbPecuarista = nullptr, *rbAssessorPecuario = nullptr,
                     *rbFuncionario = nullptr, *rbCooperado = nullptr, *rbTerceiro = nullptr;
    ui::TCheckBox *cbCliente = nullptr, *cbRepresentante = nullptr, *cbFornecedor = nullptr,
                  *cbTransportadora = nullptr, *cbPecuarista = nullptr, *cbAssessorPecuario = nullptr,
                  *cbFuncionario = nullptr, *cbCooperado = nullptr, *cbTerceiro = nullptr;
    ui::TButton *bbEditTipoEntidade = nullptr, *bbDelTipoEntidade = nullptr;

    // contacts: e-mails and phones, each row written as it is posted
    data::TQuery *Q_Email = nullptr, *Q_Telefones = nullptr;
    data::TUpdateSQL *Upd_Email = nullptr, *Upd_Telefones = nullptr;
    data::TDataSource *dsEmail = nullptr, *dsTelefones = nullptr;
    ui::TDBGrid *grdEmail = nullptr, *grdTelefones = nullptr;
    // the partial registry lookup of a firm and its waiting panel
    ui::TButton *btnConsultaSefaz = nullptr;
    ui::TPanel *pnlConsultaSefaz = nullptr;
    ui::TButton *B_AdicionaEmail = nullptr, *B_ExcluiEmail = nullptr, *B_Adiciona = nullptr,
                *B_Exclui = nullptr;

    // ---- entries
    void PreparaDetalhe(qint64 IDEnt, bool Insere);
    void PegaDadosEntidade(entidade::TEntidade &Entidade) const;
    bool Verifica_Permissao_Manutencao_Agente();
    void ConsultarDadosSefaz(const QString &CNPJ, const QString &UF, double codigoEmpresa,
                             double codigoCliente, entidade::TTipoConsulta tipo);
    bool AplicaEntidade();
    bool ValidaCPFCNPJ();
    // Kind identifier of a kind code (0 when the code does not resolve).
    double IdTipo(int codigoTipo) const;
    bool Nacional() const;
    QString FormaJuridica() const; // 'J', 'F' or 'E' of the row
    // The user may keep this kind (the entity setup's rights).
    bool PodeManterTipo(int codigoTipo) const { return permitidos_.count(codigoTipo) > 0; }
    // The kind box of a code is ticked (the entity has the kind).
    bool TemTipo(int codigoTipo) const;

    // ---- handlers
    void FormShow(ui::TObject *Sender) override;
    void B_NovoClick(ui::TObject *Sender) override;
    void B_GravaClick(ui::TObject *Sender) override;
    void B_SairClick(ui::TObject *Sender) override;
    void FormClose(ui::TObject *Sender, ui::TCloseAction &Action) override;
    void FormCloseQuery(ui::TObject *Sender, bool &CanClose);
    void dbrgFormaJuridicaClick(ui::TObject *Sender);
    void dbrgFormaJuridicaExit(ui::TObject *Sender);
    void dbeRazaoSocialExit(ui::TObject *Sender);
    void dbeTelefoneExit(ui::TObject *Sender);
    void dbeRG_IEExit(ui::TObject *Sender);
    void dbeCPF_CNPJExit(ui::TObject *Sender);
    void dbeCEPExit(ui::TObject *Sender);
    void DBEPaisExit(ui::TObject *Sender);
    void sbPesquisaCEPClick(ui::TObject *Sender);
    void sbCadastroCepClick(ui::TObject *Sender);
    void b_paisClick(ui::TObject *Sender);
    void sbPesquisaCPF_CNPJClick(ui::TObject *Sender);
    void RadioTipoClick(ui::TObject *Sender);
    void bbEditTipoEntidadeClick(ui::TObject *Sender);
    void bbDelTipoEntidadeClick(ui::TObject *Sender);
    void B_BloquearClick(ui::TObject *Sender);
    void B_HistoricoClick(ui::TObject *Sender);
    void qryEntidadeBeforePost(data::TDataSet *DataSet);
    void qryEntidadeNewRecord(data::TDataSet *DataSet);

    // The phone rule: mode 0 the entity's fields, 1 the phones tab.
    void ValidaTelefone(int modo, const QString &numero, QChar tipo);
    bool VerificaCPFCNPJDuplicado();

    // ---- contacts and credit
    void B_AdicionaEmailClick(ui::TObject *Sender);
    void B_ExcluiEmailClick(ui::TObject *Sender);
    void B_AdicionaClick(ui::TObject *Sender);
    void B_ExcluiClick(ui::TObject *Sender);
    void EmailAntesDeGravar(data::TDataSet *DataSet);
    void TelefoneAntesDeGravar(data::TDataSet *DataSet);
    // A client registered since ENTIDADE_INICIO_VALIDA_EMAIL needs a billing
    // e-mail; refuses (and aborts) otherwise.
    void VerificaEmailFaturamento();
    // The initial credit-limit request of the client of the query's row.
    void InsereLimiteCredito(data::TQuery *AQuery);
    // The credit-analysis view: the entity shown only.
    void DetalhesAnaliseCredito();
    // "Obter dados na SEFAZ e atualizar": the entity posted, then the
    // registry's answer offered field by field.
    void btnConsultaSefazClick(ui::TObject *Sender);

private:
    struct Tipo {
        int codigo;
        ui::TRadioButton *rb;
        ui::TCheckBox *cb;
        data::TQuery *q;
        const char *pergunta;
    };
    std::vector<Tipo> tipos_;
    std::set<int> permitidos_; // kind codes the user may keep
    QString cnpj_;
    QString MASK_CPF, MASK_CNPJ;
    TF_CEP *cep_ = nullptr;
    TF_SEFAZ *sefaz_ = nullptr;
    TF_Historico_Entidade *historico_ = nullptr;

    data::TDatabase *Banco() const;
    QVariant Config(const QString &coluna) const;
    int ConfigInt(const QString &coluna) const;
    bool UsaServicoCEP() const;
    data::TField &Campo(const QString &nome) const;
    bool Editando() const;
    bool Inserindo() const;
    const Tipo *TipoMarcado() const;
    void AbreTiposEntidade();
    void FechaTiposEntidade();
    void CarregaPermissoesTipo();
    void MontaContatos();
    void LiberaContatos();
    void AbreContatos();
    void HabilitaTiposEntidade();
    void AtualizaTiposEntidade();
    void AplicaCopiasDosTipos();
    void AplicaMascaras();
    void MostraAtivacao();
    void LeDireitoCPFCNPJ();
    // Commits the open transaction; false after the failure message.
    bool ConfirmaTransacao();
    void CEPSemServico();
    void CEPComServico();
    // -1 "CEP não encontrado!", another failure "Falha na Comunicação!".
    void RecusaResultadoCEP(int resultado);
    void CopiaEnderecoCEP(bool comCEP);
    bool CEPTemCidade(const QString &cep) const;
    void Foca(ui::TWinControl *c);
    [[noreturn]] void Recusa(const QString &texto, ui::TMsgDlgType tipo, ui::TWinControl *foco);
};

extern TF_Entidade2_Detalhe *F_Entidade2_Detalhe;
