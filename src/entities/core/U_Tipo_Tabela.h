// TF_Tipo_Tabela: the kinds of price table a client may be assigned, with
// their approval, cost, sales and campaign flags; TF_Tipo_Tabela_Detalhe
// edits one kind. Each save or delete is one transaction.
#pragma once

#include "frame/forms/C_DetailGrid2.h"
#include "frame/forms/C_EntryGrid2.h"

class TF_Tipo_Tabela_Detalhe;

// A price-table kind's flag as the list spells it: "Não" for 0, "Sim" for
// anything else (an empty flag included).
QString FlagTipoTabela(const QVariant &flag);

class TF_Tipo_Tabela : public TF_EntryGrid2 {
    UI_CLASS(TF_Tipo_Tabela, TF_EntryGrid2)
public:
    explicit TF_Tipo_Tabela(ui::TComponent *AOwner);
    ~TF_Tipo_Tabela() override;

    std::unique_ptr<data::TQuery> Q_Tipo_Tabela;
    std::unique_ptr<data::TUpdateSQL> upd_Tipo_Tabela;
    std::unique_ptr<data::TDataSource> dsTipo_Tabela;
    TF_Tipo_Tabela_Detalhe *F_Tipo_Tabela_Detalhe = nullptr;

    void B_NovoClick(ui::TObject *Sender) override;
    void B_AlteraClick(ui::TObject *Sender) override;
    void B_ExcluiClick(ui::TObject *Sender) override;

private:
    // New (0), change (1) or delete (2) through the edit dialog, released
    // afterwards.
    void Detalhe(int acao);
};

class TF_Tipo_Tabela_Detalhe : public TF_DetailGrid2 {
    UI_CLASS(TF_Tipo_Tabela_Detalhe, TF_DetailGrid2)
public:
    TF_Tipo_Tabela_Detalhe(ui::TComponent *AOwner, data::TDataSource *ds);
    ui::TDBEdit *dbeCodigo = nullptr, *dbeDescricao = nullptr;
    ui::TDBCheckBox *chkTabelaCusto = nullptr, *chkPermitirAlterarPreco = nullptr, *chkNecessitaAprovacao = nullptr,
                    *chkCampanhaVenda = nullptr, *chkTabelaVenda = nullptr;

    void FormShow(ui::TObject *Sender) override;
};

extern TF_Tipo_Tabela *F_Tipo_Tabela;
