// The small screens around the employee record: the allowed-company and the
// subordinate dialogs, which add one row each and refresh the employee
// screen's grid, and the list of an entity's employments, one line per
// company, which opens the employee screen on a company or a new employment.
#pragma once

#include "frame/forms/C_DetailGrid2.h"
#include "frame/forms/C_EntryGrid5.h"

class TF_DialogoFuncionario : public TF_DetailGrid2 {
    UI_CLASS(TF_DialogoFuncionario, TF_DetailGrid2)
public:
    TF_DialogoFuncionario(ui::TComponent *AOwner, const QString &tabela, const QString &chave,
                          const QString &sequencia, const QString &restricao,
                          const QString &mensagemDuplicada);
    std::unique_ptr<data::TQuery> qryLinha;
    std::unique_ptr<data::TUpdateSQL> usqlLinha;
    std::unique_ptr<data::TDataSource> dsLinha;
    ui::TDBEdit *dbeCodigo = nullptr;
    ui::TSpeedButton *sbPesquisa = nullptr;
    ui::TLabel *lbNome = nullptr;
    // Takes the key from its sequence, writes the row and commits; a refusal
    // shows its text and keeps the row in editing.
    bool GravaLinha();
    void Grava() override { GravaLinha(); }
    void B_GravaClick(ui::TObject *Sender) override;
    void B_SairClick(ui::TObject *Sender) override;
    void FormCloseQuery(ui::TObject *Sender, bool &CanClose);
    // The lookup of the code edit (the code is the result's second column).
    void Pesquisa(const QString &sql);
    virtual void AtualizaChamador(qint64 seq) = 0;
    // Refreshes the grid of the screen other than the employee's that opened
    // the dialog (`Entidade` other than "Funcionario"), positioned on `seq`.
    std::function<void(qint64)> AtualizaOutraTela;
    virtual void AtualizaNome() = 0;

protected:
    qint64 codigoFuncionario_ = 0;
    QString chave_, sequencia_, restricao_, mensagemDuplicada_;
};

class TF_Entidade2_Funcionario_Empresa : public TF_DialogoFuncionario {
    UI_CLASS(TF_Entidade2_Funcionario_Empresa, TF_DialogoFuncionario)
public:
    explicit TF_Entidade2_Funcionario_Empresa(ui::TComponent *AOwner);
    ~TF_Entidade2_Funcionario_Empresa() override;
    QString Entidade;
    void PreparaDetalhe(qint64 CFunc, qint64 CSeq, bool Insere);
    void AtualizaChamador(qint64 seq) override;
    void AtualizaNome() override;
};

class TF_Entidade2_Funcionario_Subordinado : public TF_DialogoFuncionario {
    UI_CLASS(TF_Entidade2_Funcionario_Subordinado, TF_DialogoFuncionario)
public:
    explicit TF_Entidade2_Funcionario_Subordinado(ui::TComponent *AOwner);
    ~TF_Entidade2_Funcionario_Subordinado() override;
    ui::TDBCheckBox *chkAprovacao = nullptr;
    void PreparaDetalhe(qint64 CFunc, bool Insere);
    void AtualizaChamador(qint64 seq) override;
    void AtualizaNome() override;
    void FormShow(ui::TObject *Sender) override;
};

class TF_Entidade2_Detalhe_Funcionario_Empresa : public TF_EntryGrid5 {
    UI_CLASS(TF_Entidade2_Detalhe_Funcionario_Empresa, TF_EntryGrid5)
public:
    explicit TF_Entidade2_Detalhe_Funcionario_Empresa(ui::TComponent *AOwner);
    ~TF_Entidade2_Detalhe_Funcionario_Empresa() override;
    double id_entidade = 0;
    void AbreLista();
    void FormShow(ui::TObject *Sender) override;
    void B_NovoClick(ui::TObject *Sender) override;
    void B_AlteraClick(ui::TObject *Sender) override;
    void B_ExcluiClick(ui::TObject *Sender) override;
};

extern TF_Entidade2_Funcionario_Empresa *F_Entidade2_Funcionario_Empresa;
extern TF_Entidade2_Funcionario_Subordinado *F_Entidade2_Funcionario_Subordinado;
extern TF_Entidade2_Detalhe_Funcionario_Empresa *F_Entidade2_Detalhe_Funcionario_Empresa;
