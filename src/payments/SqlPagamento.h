// Statements of the payment screen and its dialogs.
#pragma once

#include <QString>

namespace pagamentos::sql {

// Open titles offered for payment (regions FORNECEDOR, VENCIMENTO, CHAVE,
// RETENCAO, GRUPOEMPENHO switched by the criterion; TITULO: one title by key).
QString TituloAberto();
// The work lines of one payment transaction, with their titles.
QString PagamentoTitulo();
QString PagamentoTituloInsere();
QString PagamentoTituloAltera();
QString PagamentoTituloExclui();
// Stored lines (TRANSACAO_TITULO_PAGAR) written from the work lines.
QString TransacaoInsere();
// The transaction header with its account and bank history.
QString TransacaoPag();
QString TransacaoPagAltera();
// Open advances of a supplier's group.
QString TitulosAdiantamento();
// Per supplier of the CNPJs of key list 9, the open balance of its group's
// advances; the name cut and padded to `largura`.
QString SaldoFornecedorAdiantamento(int largura);
// Paid advances of the suppliers of the write-off's lines, not yet marked by
// the company's advance occurrence.
QString AdiantamentosDaBaixa();
// Pending credits of the suppliers of the write-off's lines.
QString CreditosDaBaixa();

} // namespace pagamentos::sql
