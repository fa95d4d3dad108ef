// TF_Titulo_Pagar_DataPagamento: asks for a payment date, and holds the
// payment receipts of payable titles (their queries and six layouts): the
// declaration a payee signs for the money received, in two copies.
#pragma once

#include "frame/forms/C_Filter.h"
#include "frame/forms/Extenso.h"
#include "platform/data/Currency.h"
#include "platform/report/Report.h"

#include <memory>

class TF_Titulo_Pagar_DataPagamento : public TFilter {
    UI_CLASS(TF_Titulo_Pagar_DataPagamento, TFilter)
public:
    explicit TF_Titulo_Pagar_DataPagamento(ui::TComponent *AOwner);
    ~TF_Titulo_Pagar_DataPagamento() override;

    ui::TMaskEdit *data_pagamento;
    TExtenso *Extenso1;
    // amount printed by layouts C and D; "N": receipt of the selected titles
    data::Currency v_valor_titulo;
    QString v_lista_valor_liquidado = QStringLiteral("N");

    data::TQuery *Q_Empresa_Report, *Q_Firma, *Q_Recibo, *Q_Pagamento, *Q_FormaPagamento,
        *Q_HistoricoPagamento, *Q_Recibo_layoutA;

    // The date typed; invalid when empty or not a date.
    QDate Data() const;
    void SetData(const QDate &d);

    void B_OKClick(ui::TObject *Sender) override;
    // Opens the receipt rows for the titles of key list 0; the date binds
    // only between 01/01/1970 and ten years from today.
    void AbreRecibo();
    void AbrePagamento(const QVariant &Fornecedor);
    // The report of a layout ("LAYOUT_B".."LAYOUT_F"; anything else is A).
    std::unique_ptr<report::TReport> Relatorio(const QString &Layout);

    // Payment lines of one payee on the dialog's date (layouts C and D).
    struct Historico {
        QString finalidade;
        QStringList linhas, observacoes;
        data::Currency total;
    };
    Historico LeHistorico(const QVariant &Fornecedor, int maximo);

private:
    QString Extenso(data::Currency v) const;
};

// "26 de Dezembro de 2026"
QString DataPorExtenso(const QDate &d);
