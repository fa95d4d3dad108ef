// The base of the supply tab's family-and-group and material dialogs: each
// edits one row of its own query with its own "&Novo", "&Grava" and "&Sair".
// A save writes the row into the transaction the entity record holds open,
// under a savepoint, and refreshes the supplier screen's grid; a database
// error is named by the constraint it reports and keeps the row in editing.
#pragma once

#include "frame/forms/C_DetailGrid2.h"

#include <memory>

namespace fornecedor {
// The name of a material group within its family (empty when there is none).
QString NomeGrupo(const QVariant &familia, const QVariant &grupo);
// The condition of an account a supplier may take (active, of the last
// level, allowed for suppliers), on the account table's alias.
QString ContaAceitavel(const QString &alias);
// The companies of a company's group (`parametro` names its bound value).
QString GrupoDeEmpresas(const QString &parametro);
// The shared connection.
data::TDatabase *Banco();
// Focuses a control when it can take the focus.
void Foca(ui::TWinControl *c);
// The accounting history lookup: the chosen code, or null.
QVariant PesquisaHistorico();
} // namespace fornecedor

class TF_DialogoFornecimento : public TF_DetailGrid2 {
    UI_CLASS(TF_DialogoFornecimento, TF_DetailGrid2)
public:
    TF_DialogoFornecimento(ui::TComponent *AOwner, const QString &restricao, const QString &mensagemRestricao,
                           const QString &mensagemOutra);
    ~TF_DialogoFornecimento() override;

    std::unique_ptr<data::TQuery> qry;
    std::unique_ptr<data::TUpdateSQL> upd;
    std::unique_ptr<data::TDataSource> ds;

    void B_NovoClick(ui::TObject *Sender) override;
    void B_GravaClick(ui::TObject *Sender) override;
    void B_SairClick(ui::TObject *Sender) override;
    void FormClose(ui::TObject *Sender, ui::TCloseAction &Action) override;
    void FormCloseQuery(ui::TObject *Sender, bool &CanClose);
    void Grava() override;
    bool Editando() const;

protected:
    // A new empty row for the remembered codes.
    virtual void NovaLinha() = 0;
    // The caller's grid after a save, moved to the saved row.
    virtual void AtualizaChamador() = 0;
    // Enables "&Grava" while the row is being inserted or edited, and lets
    // the dialog refresh its labels.
    virtual void DadosMudaram();

private:
    QString restricao_, mensagemRestricao_, mensagemOutra_;
};
