// TF_Entidade2_Funcionario_Dependente: one dependant of an employee (or third
// party) row: relationship, documents and the payroll's dependency flags.
// After a save it refreshes the dependants grid of the screen that opened it.
#pragma once

#include "entities/kinds/employee/U_Entidade2_Funcionario_Empresa.h"

class TF_Entidade2_Funcionario_Dependente : public TF_DialogoFuncionario {
    UI_CLASS(TF_Entidade2_Funcionario_Dependente, TF_DialogoFuncionario)
public:
    explicit TF_Entidade2_Funcionario_Dependente(ui::TComponent *AOwner);
    ~TF_Entidade2_Funcionario_Dependente() override;

    // "Funcionario" or "Terceiro": the screen refreshed after a save.
    QString Entidade;
    ui::TDBRadioGroup *rgGrauParentesco = nullptr, *rgSexo = nullptr;
    ui::TDBEdit *dbeNome = nullptr, *dbeNacionalidade = nullptr, *dbeEstadoCivil = nullptr, *dbeCPF = nullptr,
                *dbeUF = nullptr, *dbeFrequenciaEscolar = nullptr, *dbeUltimaVacinacao = nullptr;

    void PreparaDetalhe(qint64 CFunc, qint64 CSeq, bool Insere);
    void PreparaDetalheAltera(qint64 CFunc, qint64 CDependente, qint64 CSeq, bool Edita);
    void AtualizaChamador(qint64 seq) override;
    void AtualizaNome() override;
    void FormShow(ui::TObject *Sender) override;
    void B_NovoClick(ui::TObject *Sender) override;
    // Child dates only for a child; other relationships clear them.
    void AplicaParentesco();
};

extern TF_Entidade2_Funcionario_Dependente *F_Entidade2_Funcionario_Dependente;
