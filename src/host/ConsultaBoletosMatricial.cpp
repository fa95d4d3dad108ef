/*
 * Holds the SQL text that gathers, for each selected title, the amounts, payer, issuing company
 * and collection data of a slip.
 */
#include "host/ConsultaBoletosMatricial.h"

QString SqlBoletosMatricial() {
    return QStringLiteral(R"sql(
SELECT CAST(:NUMERO_PRIMEIRO_BOLETO AS bigint) AS numero_primeiro_boleto, t.sequencial_titulo_receber,
       t.data_emissao, t.data_vencimento, t.numero_titulo, t.valor,
       coalesce(ec.percentual_mora_diaria, 0) / 100 AS mora, coalesce(t.mora_diaria, 0) AS mora_diaria,
       round(t.valor * coalesce(t.desconto, 0) / 100, 2) AS valor_desconto, t.data_desconto,
       e.cnpj, cli.razao_social || ', ' || coalesce(cli.cgc, '') AS nome_cgc_cliente, cli.razao_social,
       cli.cgc AS cnpj_cliente, cli.endereco || CASE WHEN cli.numero IS NULL THEN '' ELSE ', ' || cli.numero END
         AS endereco,
       cli.bairro, cli.cep, cli.cidade, cli.uf,
       t.codigo_cliente || '/' || coalesce(t.codigo_representante::text, '') AS codigo_cliente_representante,
       t.codigo_cliente, t.codigo_representante, coalesce(ec.valor_minimo_boleto, 0) AS valor_minimo_boleto,
       coalesce(ec.taxa_adicional, 0) AS taxa_adicional, ec.observacao AS observacao_especie
  FROM vorna_fin.titulo_receber t
  LEFT JOIN vorna_fin.especie_cobranca ec ON ec.id_especie_cobranca = t.id_especie_cobranca
  LEFT JOIN vorna_fin.cliente cli ON cli.codigo_cliente = t.codigo_cliente
  LEFT JOIN vorna_fis.empresa e ON e.codigo_empresa = t.codigo_empresa
 WHERE t.sequencial_titulo_receber IN (SELECT k.numero FROM vorna.clausula_in k WHERE k.chave = 10)
 ORDER BY t.sequencial_titulo_receber
)sql");
}
