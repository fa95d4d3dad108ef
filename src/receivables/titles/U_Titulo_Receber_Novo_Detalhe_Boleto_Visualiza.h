// TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza: the read-only details of
// the title a complementary or substitute slip generated: key, companies,
// kind, number, client, issuer, agent, cost account, collection kind, bank,
// cost object, account, dates, currency and amounts, bank number, remark.
#pragma once

#include "frame/forms/C_Consult_Form5.h"

#include <QList>
#include <QPair>

namespace data {
class TDataSet;
}

class TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza : public TF_Consult_Form5 {
    UI_CLASS(TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza, TF_Consult_Form5)
public:
    explicit TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza(ui::TComponent *AOwner);

    // The current row of the generated titles' query into the labels.
    void Mostra(data::TDataSet &Titulo);
    // A caption's value as shown ("Chave", "Banco"...); empty when unknown.
    QString Valor(const QString &Rotulo) const;

private:
    QList<QPair<QString, ui::TLabel *>> valores_;
};
