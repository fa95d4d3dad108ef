// Slips of receivable titles printed on pre-printed slip forms in a matrix
// printer, one page per title of the host's dataset, numbered from the
// dataset's NUMERO_PRIMEIRO_BOLETO: the Merando form and the Banco do Brasil,
// Bradesco, Credinosp and Banco Real forms of outgoing invoices. One
// algorithm; each variant is its page setup and its table of fields.
//
// The pages are laid out, the printer setup asked, and the report sent; only
// when the setup was confirmed and the report sent are the slip numbers and
// the printed mark ("I") stored on the titles — in a transaction of their
// own when the host has none open, else inside the host's (never committed
// here). An empty dataset prints and stores nothing.
#pragma once

#include "host/RDprint.h"
#include "platform/data/Data.h"

#include <functional>

void ImpressaoBoletoMerando(data::TDataSet &Titulos, TRDprint &Impressora);
void ImprimeBoletosNotaSaidaBancoDoBrasil(data::TDataSet &Titulos, TRDprint &Impressora);
void ImprimeBoletosNotaSaidaBradesco(data::TDataSet &Titulos, TRDprint &Impressora);
void ImprimeBoletosNotaSaidaCredinosp(data::TDataSet &Titulos, TRDprint &Impressora);
void ImprimeBoletosNotaSaidaReal(data::TDataSet &Titulos, TRDprint &Impressora);

// Statements that stand or fall together: in a transaction of their own when
// the host has none open, else under a savepoint of the host's transaction,
// which is left open.
void GravaTudoOuNada(const QString &Savepoint, const std::function<void(data::TDatabase &)> &Corpo);

// The exports: the host's dataset and component, by reference.
extern "C" {
void ex_impressao_boleto_merando(data::TDataSet **Titulos, TRDprint **Impressora);
void ex_imprime_boletos_nota_saida_banco_do_brasil(data::TDataSet **Titulos, TRDprint **Impressora);
void ex_imprime_boletos_nota_saida_bradesco(data::TDataSet **Titulos, TRDprint **Impressora);
void ex_imprime_boletos_nota_saida_credinosp(data::TDataSet **Titulos, TRDprint **Impressora);
void ex_imprime_boletos_nota_saida_real(data::TDataSet **Titulos, TRDprint **Impressora);
}
