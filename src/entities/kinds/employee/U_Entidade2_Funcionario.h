// TF_Entidade2_Funcionario: the employee rows of the entity the entity record
// holds open, one per employment (company) and readmission, the open one
// first; dismissed rows are shown read-only. The row keeps the employee's
// documents, his database login, the payment-approval rights and the
// permission flags, and lists his allowed companies and subordinates.
#pragma once

#include "entities/kinds/employee/FolhaFuncionario.h"
#include "frame/forms/C_DetailGrid2.h"

#include <QDate>

#include <functional>
#include <map>
#include <vector>

class TF_Entidade2_Funcionario : public TF_DetailGrid2 {
    UI_CLASS(TF_Entidade2_Funcionario, TF_DetailGrid2)
public:
    explicit TF_Entidade2_Funcionario(ui::TComponent *AOwner);
    ~TF_Entidade2_Funcionario() override;

    // the company the per-company list opened the screen on (0: any)
    double EmpresaLista = 0;

    std::unique_ptr<data::TQuery> qryFuncionario;
    std::unique_ptr<data::TUpdateSQL> usqlFuncionario;
    std::unique_ptr<data::TDataSource> dsFuncionario;
    std::unique_ptr<data::TQuery> qryEmpresas, qrySubordinados, Q_RegistroDemissoes, qryFuncDependente,
        qryFuncObjCusto, Q_Arquivo;
    std::unique_ptr<data::TDataSource> dsEmpresas, dsSubordinados, dsRegistroDemissoes, dsFuncDependente,
        dsFuncObjCusto, dsArquivo;

    ui::TPageControl *PageControl1 = nullptr, *PageControl2 = nullptr, *PageControl3 = nullptr;
    ui::TTabSheet *tsGeral = nullptr, *tsDocumentos = nullptr, *tsEmpresas = nullptr,
                  *tsSubordinados = nullptr, *tsObjetosCusto = nullptr, *tsPermissoes = nullptr,
                  *tsFolha = nullptr, *tsManutencao = nullptr, *tsIdentificacao = nullptr,
                  *tsDemissao = nullptr, *tsDependentes = nullptr, *tsAdmissao = nullptr,
                  *tsCalculo = nullptr, *tsArquivos = nullptr;
    // the person's digital files (the same for every row of the entity)
    ui::TDBGrid *grdArquivos = nullptr;
    ui::TButton *B_AdicionaArquivo = nullptr, *B_ExcluiArquivo = nullptr;
    // payroll: FPAS, admission with the experience contract and exam, calculation flags
    ui::TDBEdit *dbeCodigoFPAS = nullptr, *dbeDescricaoFPAS = nullptr, *dbeSalarioContratual = nullptr,
                *dbeDiasProrrogacao = nullptr, *dbeDataUltimoExame = nullptr, *dbeInicioExperiencia = nullptr,
                *dbeFinalExperiencia = nullptr, *dbeInicioProrrogacao = nullptr,
                *dbeFinalProrrogacao = nullptr, *dbePercentualInsalubridade = nullptr;
    ui::TDBComboBox *dbeDiasPrimeiroPeriodo = nullptr;
    ui::TDBRadioGroup *rgPeriodicidadeExame = nullptr, *rgTipoConta = nullptr;
    ui::TLabel *lblPercentualInsalubridade = nullptr;
    std::map<QString, ui::TDBCheckBox *> FlagsFolha;
    ui::TDBEdit *dbeEmpresa = nullptr, *dbeRazaoEmpresa = nullptr, *dbeObjCusto = nullptr,
                *dbeDescricaoObjCusto = nullptr, *dbeUserName = nullptr, *DBEdit2 = nullptr,
                *dbeDescricaoConta = nullptr, *DBECodigoFuncao = nullptr, *dbeDescricaoFuncao = nullptr,
                *dbeReferencia = nullptr, *DBEdit18 = nullptr, *dbeOrgaoEmissor = nullptr,
                *dbeDataEmissaoRG = nullptr, *dbeCNH = nullptr, *dbeValidadeCNH = nullptr,
                *edtSeguradora = nullptr, *dbeNomeSeguradora = nullptr, *dbeCodigoSeguro = nullptr,
                *dbeVigenciaSeguro = nullptr, *dbePisPasep = nullptr, *dbeCodigoRE = nullptr,
                *dbeDataAdmissao = nullptr;
    ui::TSpeedButton *sbEmpresa = nullptr, *sbObjCusto = nullptr, *sbUserName = nullptr, *sbConta = nullptr,
                     *sbFuncao = nullptr, *sbReferencia = nullptr, *sbUF = nullptr, *sbSeguradora = nullptr;
    ui::TDBGrid *grdEmpresas = nullptr, *grdSubordinados = nullptr, *grdRegistroDemissoes = nullptr,
                *grdDependentes = nullptr;
    // the cost objects the employee may use: the current line's tick and the bulk actions
    ui::TDBGrid *grdObjetosCusto = nullptr;
    ui::TButton *B_MarcaObjetoCusto = nullptr, *B_SelecionarTodos = nullptr, *B_DesmarcarTodos = nullptr,
                *B_InverterSelecao = nullptr;
    // the photo ("Documentos") and the signature ("Geral"): a double click chooses the file
    ui::TImage *imgFoto = nullptr, *imgAssinatura = nullptr;
    // the data copy: the origin's code and name, and the button that runs it
    ui::TEdit *edtCopiaOrigem = nullptr;
    ui::TLabel *lblCopiaOrigem = nullptr;
    ui::TButton *B_Copiar = nullptr;
    ui::TSpeedButton *B_Retornar = nullptr;
    ui::TButton *B_AdicionaEmpresa = nullptr, *B_ExcluiEmpresa = nullptr, *B_AdicionaSubordinado = nullptr,
                *B_ExcluiSubordinado = nullptr, *B_Readmitir = nullptr, *B_ExibirDetalhes = nullptr,
                *B_AdicionaDependente = nullptr, *B_ModificaDependente = nullptr,
                *B_ExcluiDependente = nullptr;
    // the permissions page: one box per flag, by column (built with its
    // controls when the page is first shown)
    std::map<QString, ui::TDBCheckBox *> Flags;
    ui::TCheckBox *cbPagamentoOrcamento = nullptr;
    ui::TDBRadioGroup *rgAprovacaoModo = nullptr, *rgLiberacaoModo = nullptr, *rgAprovacaoOrcamento = nullptr,
                      *rgModoComissao = nullptr, *rgAprovacaoPedido = nullptr,
                      *rgAprovacaoPedidoAgri = nullptr;
    ui::TGroupBox *gbFormaEntrada = nullptr;

    // Reopens the rows of the entity (0 = any registration number, any company).
    void AbreQuery(double id_entidade, double codigo_re, double codigo_empresa);
    void AtualizaParametros();
    void AtualizaComponente(bool ativa);
    void AtualizaGridEmpresa(qint64 CSeq);
    void AtualizaGridSubordinados(qint64 CSeq);
    void AtualizaGridDependente(qint64 CSeq);
    // Saves the row and the entity's employee kind link; true, or raises.
    bool GravaFuncionario();

    void FormShow(ui::TObject *Sender) override;
    void B_GravaClick(ui::TObject *Sender) override;
    void B_SairClick(ui::TObject *Sender) override;
    void FormClose(ui::TObject *Sender, ui::TCloseAction &Action) override;
    void FormCloseQuery(ui::TObject *Sender, bool &CanClose);

    void dbeEmpresaExit(ui::TObject *Sender);
    void dbeObjCustoExit(ui::TObject *Sender);
    void dbeUserNameExit(ui::TObject *Sender);
    void DBEdit2Exit(ui::TObject *Sender);
    void DBECodigoFuncaoExit(ui::TObject *Sender);
    void edtSeguradoraExit(ui::TObject *Sender);
    void dbePisPasepExit(ui::TObject *Sender);
    void sbReferenciaClick(ui::TObject *Sender);
    void B_AdicionaEmpresaClick(ui::TObject *Sender);
    void B_ExcluiEmpresaClick(ui::TObject *Sender);
    void B_AdicionaSubordinadoClick(ui::TObject *Sender);
    void B_ExcluiSubordinadoClick(ui::TObject *Sender);
    void B_ReadmitirClick(ui::TObject *Sender);
    void B_ExibirDetalhesClick(ui::TObject *Sender);
    void B_RetornarClick(ui::TObject *Sender);
    // Add (true) or change (false) a dependant: the row is saved first.
    void DependenteClick(bool novo);
    void B_ExcluiDependenteClick(ui::TObject *Sender);
    void edtCopiaOrigemExit(ui::TObject *Sender);
    // The payroll page: the company's FPAS when the row has none, and the
    // FPAS edit locked unless the company lets a row take another.
    void tsFolhaShow();
    void tsAdmissaoShow();
    void tsCalculoShow();
    // The experience contract's dates from the admission and the periods.
    void AplicaExperiencia();
    void dbeDataAdmissaoExit(ui::TObject *Sender);
    // The company's FPAS into the row (empty when it has no payroll parameters).
    void FpasDaEmpresa();
    // Links the cost object to the employee (or removes the link) and commits.
    // Shows the row's stored photo, decoded by its content; no photo leaves
    // the image as it was.
    void CarregaFoto();
    void CarregaAssinatura();
    void AbreArquivos();
    // The description of a payroll lookup typed on the screen.
    void CampoFolhaExit(const funcionario::CampoFolha &campo);
    void B_AdicionaArquivoClick(ui::TObject *Sender);
    void B_ExcluiArquivoClick(ui::TObject *Sender);
    // Writes the grid's file into the user's private temporary folder under
    // its cleaned name and opens it (a program or script only when the user
    // confirms); the path written, or empty.
    QString AbreArquivoDigital();
    void imgFotoDblClick(ui::TObject *Sender);
    void imgAssinaturaDblClick(ui::TObject *Sender);
    void InsereObjetoCustoFuncionario(qint64 CFunc, qint64 CObjeto);
    void RemoveObjetoCustoFuncionario(qint64 CFunc, qint64 CObjeto);
    void AbreObjetosCusto();
    // Ticks or clears the grid's current cost object: the row is saved first.
    void MarcaObjetoCustoClick(ui::TObject *Sender);
    // Every active cost object linked (1), none (0) or each one toggled (-1):
    // the row is saved first, then one statement and one commit.
    void MarcaTodosObjetosCusto(int como);
    // The row's company, else the current company.
    QVariant EmpresaDaLinha() const;
    // Copies the personal and payroll data of the typed employee onto this
    // row, after the user's confirmation.
    void B_CopiarClick(ui::TObject *Sender);

    // The checks before a post, in their order; each refusal aborts.
    void AntesDeGravar(data::TDataSet *DataSet);
    void NovaLinha(data::TDataSet *DataSet);
    // The registration number the setting gives a row of that company.
    QVariant ProximoRegistro(const QString &modo, const QVariant &empresa, const QVariant &codigo) const;
    // The dependent boxes and mode radios of the permissions page.
    void AplicaDependencias(bool limpa, const QString &coluna = {});
    bool PodeAlterarPermissoes() const { return administrador_; }
    bool Editando() const;
    bool Demitido() const;

private:
    double idEntidade_ = 0, codigoRe_ = 0, codigoEmpresa_ = 0;
    bool administrador_ = false;
    bool ativaEntidade_ = true;
    QDate oldDataAdmissao;
    void Recusa(const QString &texto, ui::TMsgDlgType tipo, ui::TTabSheet *aba, ui::TWinControl *foco);
    void Pesquisa(ui::TDBEdit *edit, const QString &sql, int coluna,
                  const std::function<void(ui::TObject *)> &saida);
    void MontaPermissoes();
    // The grid of a page, built the first time the page shows.
    std::map<ui::TTabSheet *, std::function<void()>> gradesPendentes_;
    void MontaGrade(ui::TTabSheet *aba);
    // Whether the page shows (it and the pages it lies on are in front).
    bool Visivel(ui::TTabSheet *aba) const;
    // Reads a page's list for the row opened, unless it is read.
    void AbreLista(data::TQuery *lista);
    // The boxes, radios and budget box of the permissions page, once.
    void MontaCaixasPermissao();
    bool permissoesMontadas_ = false;
    std::map<QString, ui::TTabSheet *> abasPermissao_;
    // "Pagamento Orçamento": what its box shows (kept while the box is not built)
    bool pagamentoOrcamento_ = false;
    void MostraAprovacaoPedido();
    void PagamentoOrcamentoClick();
    void DefinePagamentoOrcamento(bool marcado);
    // Whether the row's flag is ticked, as its box shows it (false: no box).
    bool Marcado(const char *coluna) const;
    void Dependencias(bool limpa, const QString &coluna, bool soControles);
    // The steps that enabled or disabled controls before the permissions page
    // was built, replayed on its controls when it is.
    enum class Habilitacao { Componentes, Controles, Dependencias };
    std::vector<std::pair<Habilitacao, bool>> habilitacoesPendentes_;
    void Habilitou(Habilitacao passo, bool ativa);
    void HabilitaComponente(ui::TComponent *c, bool ativa);
    bool LoginDoBanco(const QString &nome) const;
    // Deletes a line of the companies or subordinates grid after the question.
    void ExcluiLinha(data::TQuery *grade, const QString &nomeCampo, const QString &sql,
                     const QVariant &chave);
    void GaranteLinha();
};

extern TF_Entidade2_Funcionario *F_Entidade2_Funcionario;

namespace funcionario {
// The text of a save the database refused for a user without the right to
// change logins and permissions; empty for any other error.
QString MensagemSemPermissao(const QString &erro);
// The close question of the employee screens while a row is being edited:
// Yes saves (a failed save keeps the screen open), No drops the changes,
// Cancel keeps the screen open.
void PerguntaAoFechar(bool &CanClose, const std::function<bool()> &grava,
                      const std::function<void()> &descarta);
// Shows the employee-per-company list of the entity the entity record holds
// open, modally, and releases it.
void AbreListaPorEmpresa();
} // namespace funcionario
