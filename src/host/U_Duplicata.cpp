/*
 * Builds the two trade-bill queries from one shared column list, so that both return the same
 * fields and differ only in how a title reaches its invoice. Each text ends inside an open WHERE
 * clause, to which a caller can append conditions starting with AND.
 */
#include "host/U_Duplicata.h"

namespace {

// A null number must add nothing: joined directly with ||, it would turn the whole address null.
const char *const kColunas = R"sql(
SELECT t.sequencial_titulo_receber, t.data_emissao, t.numero_titulo, t.data_vencimento, t.valor, nf.nota_saida,
       cli.razao_social, cli.endereco || CASE WHEN cli.numero IS NULL THEN '' ELSE ', ' || cli.numero END AS endereco,
       cli.cep, cli.cgc, cli.inscricao_estadual, cli.cidade AS descricao, cli.uf
)sql";

} // namespace

QString SqlDuplicataNotaSaida() {
    return QString::fromUtf8(kColunas) + QStringLiteral(R"sql(
  FROM (SELECT n.sequencial_nota_saida, n.numero_nota AS nota_saida FROM vorna_mat.nota_saida n) nf
  JOIN vorna_fin.titulo_receber t ON t.sequencial_nota_saida = nf.sequencial_nota_saida
  JOIN vorna_fin.cliente cli ON cli.codigo_cliente = t.codigo_cliente
 WHERE t.situacao_duplicata = 'G')sql");
}

// A title linked to two invoices comes back twice, once with each invoice number.
QString SqlDuplicataRelacionamento() {
    return QString::fromUtf8(kColunas) + QStringLiteral(R"sql(
  FROM (SELECT n.sequencial_nota_saida, n.numero_nota AS nota_saida FROM vorna_mat.nota_saida n) nf
  JOIN vorna_fin.relacionamento_titulo_receber r ON r.sequencial_nota_saida = nf.sequencial_nota_saida
  JOIN vorna_fin.titulo_receber t ON t.sequencial_titulo_receber = r.sequencial_titulo_receber
  JOIN vorna_fin.cliente cli ON cli.codigo_cliente = t.codigo_cliente
 WHERE t.situacao_duplicata = 'G')sql");
}
