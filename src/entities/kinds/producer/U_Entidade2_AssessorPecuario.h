// TF_Entidade2_AssessorPecuario: the livestock advisor kind of the entity the
// entity record holds open: the commission type and how it is closed.
#pragma once

#include "frame/forms/C_DetailGrid2.h"

class TF_Entidade2_AssessorPecuario : public TF_DetailGrid2 {
    UI_CLASS(TF_Entidade2_AssessorPecuario, TF_DetailGrid2)
public:
    explicit TF_Entidade2_AssessorPecuario(ui::TComponent *AOwner);
    ~TF_Entidade2_AssessorPecuario() override;

    std::unique_ptr<data::TQuery> Q_AssessorPecuario;
    std::unique_ptr<data::TUpdateSQL> U_AssessorPecuario;
    std::unique_ptr<data::TDataSource> DS_AssessorPecuario;

    ui::TLabel *lblEntidade = nullptr;
    ui::TDBEdit *dbeTipoComissao = nullptr, *dbeDescricaoTipoComissao = nullptr, *dbeTipoFechamento = nullptr,
                *dbeDescricaoTipoFechamento = nullptr;
    ui::TSpeedButton *sbTipoComissao = nullptr, *sbTipoFechamento = nullptr;

    // Saves the advisor row and its kind link; true, or raises.
    bool GravaAssessor();

    void FormShow(ui::TObject *Sender) override;
    void B_GravaClick(ui::TObject *Sender) override;
    void B_SairClick(ui::TObject *Sender) override;
    void FormCloseQuery(ui::TObject *Sender, bool &CanClose);
    void dbeTipoComissaoExit(ui::TObject *Sender);
    void dbeTipoFechamentoExit(ui::TObject *Sender);

private:
    bool editavel_ = true;
    bool Editando() const;
    void Escolhe(const QString &sql, const QString &campo, const std::function<void()> &saida);
};

extern TF_Entidade2_AssessorPecuario *F_Entidade2_AssessorPecuario;
