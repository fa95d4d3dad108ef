// The extract of a CF-e SAT coupon (the paper the customer takes): the
// coupon as the SAT emitted it, read from the CF-e document sent (emitter,
// consumer, items, discount, total, payments) and from the SAT's answer
// (access key, extract number, SAT series, emission time), laid out on a
// till roll by the report engine and printed at the workstation.
#pragma once

#include "edocs/core/U_eDoc_Tipos.h"
#include "platform/report/Report.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace edoc {

struct ExtratoCFe {
    struct Item {
        QString numero, codigo, descricao, quantidade, unidade, unitario, total;
    };
    struct Pagamento {
        QString forma, valor;
    };
    QString nome, fantasia, cnpj, ie, endereco;
    QString consumidor; // CPF or CNPJ, empty when not named
    QList<Item> itens;
    QList<Pagamento> pagamentos;
    QString desconto, total, troco; // as the document writes them ("116.04")
    QString chave, numero, serie, data;
};

// The extract of the document `documento` (its TX2 lines) the SAT emitted as
// `sat` says (key, number, series, authorisation time); raises when the
// document has no item or no total, or the SAT's answer no key.
ExtratoCFe LeExtratoCFe(const QStringList &documento, const TRetornoManager &sat);

// The extract's report (80 mm wide).
std::unique_ptr<report::TReport> MontaExtratoCFe(const ExtratoCFe &extrato);

// Prints the extract to the workstation's printer (ERP_IMPRESSORA_PDF or the
// default printer); raises when there is none or the print fails.
void ImprimeExtratoCFe(const ExtratoCFe &extrato);

} // namespace edoc
