// TF_CriterioPagamentoComissao: one share of a company's commission of an
// agent: the title kind it is paid in, the supplier entity that receives it
// and its percentage.
#pragma once

#include "entities/kinds/representative/DialogoLista.h"

class TF_CriterioPagamentoComissao : public TDialogoListaRepresentante5 {
    UI_CLASS(TF_CriterioPagamentoComissao, TDialogoListaRepresentante5)
public:
    TF_CriterioPagamentoComissao(ui::TComponent *AOwner, data::TDataSource *ds);

    ui::TDBEdit *dbeEspecie = nullptr, *dbeDescricaoEspecie = nullptr, *dbePercentual = nullptr,
                *dbeEntidade = nullptr, *dbeNomeEntidade = nullptr, *dbeEmpresa = nullptr, *dbeNomeEmpresa = nullptr;
    ui::TSpeedButton *sbEspecie = nullptr, *sbEntidade = nullptr, *sbEmpresa = nullptr;

    void FormShow(ui::TObject *Sender) override;
    void dbeEspecieExit(ui::TObject *Sender);
    void dbeEntidadeExit(ui::TObject *Sender);
    void dbeEmpresaExit(ui::TObject *Sender);

private:
    void Escolhe(ui::TDBEdit *edit, const QString &campo, const QString &sql,
                 const std::function<void(ui::TObject *)> &saida);
};

extern TF_CriterioPagamentoComissao *F_CriterioPagamentoComissao;
