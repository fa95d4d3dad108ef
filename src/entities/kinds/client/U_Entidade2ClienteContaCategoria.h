// TF_Entidade2ClienteContaCategoria: the client's ledger account for one
// sales-order category, in a company or (none typed) the current one, with
// an optional accounting history, on the client screen's category query.
// The checks before the row is posted run in a fixed order, each naming its
// fault; a write the database refuses is named by its constraint and keeps
// the row in editing. The save writes into the entity record's transaction
// and commits it; a refused one is undone alone.
#pragma once

#include "frame/forms/C_DetailGrid5.h"

class TF_Entidade2ClienteContaCategoria : public TF_DetailGrid5 {
    UI_CLASS(TF_Entidade2ClienteContaCategoria, TF_DetailGrid5)
public:
    TF_Entidade2ClienteContaCategoria(ui::TComponent *AOwner, data::TDataSource *ds);

    ui::TDBEdit *dbeEmpresa = nullptr, *dbeCategoria = nullptr, *dbeConta = nullptr, *dbeHistorico = nullptr;
    ui::TDBEdit *dbeNomeEmpresa = nullptr, *dbeDescricaoCategoria = nullptr, *dbeDescricaoConta = nullptr,
                *dbeDescricaoHistorico = nullptr;
    ui::TSpeedButton *sbEmpresa = nullptr, *sbCategoria = nullptr, *sbConta = nullptr, *sbHistorico = nullptr;

    // The checks before the row is posted.
    void Confere(data::TDataSet *d);
    void Grava();
    void Exclui(data::TQuery *Query);
    void B_GravaClick(ui::TObject *Sender) override;
    void dbeEmpresaExit(ui::TObject *Sender);
    void dbeCategoriaExit(ui::TObject *Sender);
    void dbeContaExit(ui::TObject *Sender);
    void dbeHistoricoExit(ui::TObject *Sender);

protected:
    void GravaVirtual() override { Grava(); }

private:
    // The row's company, else the current one.
    QVariant Empresa() const;
    void Pesquisa(ui::TDBEdit *edit, const QString &sql, const QString &campo, const QString &coluna,
                  int operador, const std::function<void()> &saida);
};

namespace cliente {
// The client account of that number in a company's group (the company and
// its branches), released for clients: key, description, active, and
// whether it has children; an empty key when there is none.
struct ContaCliente {
    QVariant codigo;
    QString descricao;
    bool ativa = false, sintetica = false;
};
ContaCliente ContaDoGrupo(const QString &conta, const QVariant &empresa);
} // namespace cliente
