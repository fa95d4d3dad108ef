// TF_Entidade2_Terceiro: the third party kind of the entity the entity record
// holds open, a person outside the staff (as a rule the driver or the owner
// of an outside vehicle) kept as a VORNA_RH.FUNCIONARIO row of TIPO 'TR': his
// personal data, documents, bank identification, dependants, pictures,
// references and the transport block history. TF_Entidade2_Funcionario_Referencias
// edits the screen's current reference.
#pragma once

#include "frame/forms/C_DetailGrid2.h"
#include "frame/forms/C_DetailGrid5.h"

class TF_Entidade2_Funcionario_Referencias : public TF_DetailGrid5 {
    UI_CLASS(TF_Entidade2_Funcionario_Referencias, TF_DetailGrid5)
public:
    // Bound to the third party screen's list of references.
    TF_Entidade2_Funcionario_Referencias(ui::TComponent *AOwner, data::TDataSource *ds);
    ui::TDBEdit *dbeCodigo = nullptr, *dbeNome = nullptr, *dbeFone1 = nullptr, *dbeFone2 = nullptr;
    ui::TDBRadioGroup *rgReferencia = nullptr;
    ui::TDBMemo *mmObservacao = nullptr;
    // Posts and writes the reference at once; a refusal keeps it in editing.
    void Grava();
    void B_GravaClick(ui::TObject *Sender) override;

protected:
    void GravaVirtual() override { Grava(); }
};

class TF_Entidade2_Terceiro : public TF_DetailGrid2 {
    UI_CLASS(TF_Entidade2_Terceiro, TF_DetailGrid2)
public:
    explicit TF_Entidade2_Terceiro(ui::TComponent *AOwner);
    ~TF_Entidade2_Terceiro() override;

    std::unique_ptr<data::TQuery> qryFuncionario, qryEmpresas, qryFuncDependente, qryReferencias, qryFotos,
        qryHistorico, qryDeficiencia;
    std::unique_ptr<data::TUpdateSQL> usqlFuncionario, usqlReferencias;
    std::unique_ptr<data::TDataSource> dsFuncionario, dsEmpresas, dsFuncDependente, dsReferencias, dsFotos,
        dsHistorico, dsDeficiencia;

    ui::TPageControl *PageControl1 = nullptr;
    ui::TTabSheet *tsDadosPessoais = nullptr, *tsDocumentos = nullptr, *tsIdentificacao = nullptr,
                  *tsDependentes = nullptr, *tsFotos = nullptr, *tsReferencias = nullptr,
                  *tsHistoricoBloqueio = nullptr;
    ui::TDBEdit *dbeEmpresa = nullptr, *dbeReferencia = nullptr, *dbeCodigoFuncao = nullptr,
                *dbeNomeMae = nullptr, *dbePisPasep = nullptr, *dbeCNH = nullptr, *edtSeguradora = nullptr,
                *dbeDescricaoBloqueio = nullptr;
    ui::TSpeedButton *sbEmpresa = nullptr, *sbReferencia = nullptr;
    ui::TDBCheckBox *chkDeficiente = nullptr;
    ui::TDBLookupComboBox *cbTipoDeficiencia = nullptr;
    ui::TDBComboBox *cbGrupoSanguineo = nullptr;
    ui::TImage *imgFoto = nullptr, *imgAssinatura = nullptr;
    // the 2 x 2 panels over the entity's pictures
    ui::TImage *imgFotos[4] = {};
    ui::TButton *B_AdicionaArquivo = nullptr, *B_ExcluiArquivo = nullptr;
    ui::TButton *B_AdicionaDependente = nullptr, *B_ExcluiDependente = nullptr, *B_ModificaDependente = nullptr;
    ui::TButton *B_AdicionaReferencia = nullptr, *B_ModificaReferencia = nullptr,
                *B_ExcluiReferencia = nullptr;
    ui::TDBGrid *grdDependentes = nullptr, *grdReferencias = nullptr, *grdHistorico = nullptr;
    // the history grid's menu: the person's company links
    ui::TPopupMenu *pmEmpresas = nullptr;
    ui::TMenuItem *AdicionaEmpresa1 = nullptr, *ModificaEmpresa1 = nullptr, *ExcluiEmpresa1 = nullptr;
    TF_Entidade2_Funcionario_Referencias *Referencias = nullptr;

    // Reopens the third party row of the entity (0: any registration number,
    // any company) and its dependants and company links.
    void AbreQuery(double id_entidade, double codigo_re, double codigo_empresa);
    void AtualizaGridEmpresa(qint64 CSeq);
    void AtualizaGridDependente(qint64 CSeq);
    // Saves the row and the entity's third party kind link together; true,
    // or shows the refusal and raises with the row in editing.
    bool GravaTerceiro();

    void FormShow(ui::TObject *Sender) override;
    void B_GravaClick(ui::TObject *Sender) override;
    void B_SairClick(ui::TObject *Sender) override;
    void FormClose(ui::TObject *Sender, ui::TCloseAction &Action) override;
    void FormCloseQuery(ui::TObject *Sender, bool &CanClose);
    void PageControl1Change(ui::TObject *Sender);

    void dbeEmpresaExit(ui::TObject *Sender);
    void dbePisPasepExit(ui::TObject *Sender);
    // The lowest free numeric reference into the row.
    void sbReferenciaClick(ui::TObject *Sender);
    void DependenteClick(bool novo);
    void B_ExcluiDependenteClick(ui::TObject *Sender);
    void AdicionaEmpresaClick(ui::TObject *Sender);
    void ExcluiEmpresaClick(ui::TObject *Sender);
    void imgFotoDblClick(ui::TObject *Sender);
    void imgAssinaturaDblClick(ui::TObject *Sender);
    void CarregaFoto();
    void AbreFotos();
    void B_AdicionaArquivoClick(ui::TObject *Sender);
    void B_ExcluiArquivoClick(ui::TObject *Sender);
    // Writes the picture of the panel into the user's private temporary
    // folder under its cleaned name and opens it; the path, or empty.
    QString AbreFoto(int painel);
    void ReferenciaClick(bool nova);
    void B_ExcluiReferenciaClick(ui::TObject *Sender);

    // The checks before a post, in their order; each refusal aborts.
    void AntesDeGravar(data::TDataSet *DataSet);
    void NovaLinha(data::TDataSet *DataSet);
    bool Editando() const;
    bool Demitido() const;
    // The entity is registered as a vehicle owner (and has a staff row).
    bool Proprietario() const;

private:
    bool ativaEntidade_ = true;
    void Recusa(const QString &texto, ui::TMsgDlgType tipo, ui::TTabSheet *aba, ui::TWinControl *foco);
    void GaranteLinha();
    // A row being edited is saved first: false when the save failed.
    bool GravaPendente();
    void Descricao(const char *campo, const char *tabela, const char *coluna, const char *chave,
                   const char *descricao, bool tambemVazio = false);
    void ReabreDetalhes();
};

extern TF_Entidade2_Terceiro *F_Entidade2_Terceiro;
extern TF_Entidade2_Funcionario_Referencias *F_Entidade2_Funcionario_Referencias;
