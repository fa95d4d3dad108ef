-- Receivable titles still open (not settled, something left to receive),
-- with what the settlement screen lists of each.
CREATE OR REPLACE VIEW vorna_fin.v_titulo_receber_aberto AS
  SELECT t.codigo_empresa, t.codigo_empresa_local, t.sequencial_titulo_receber, e.codigo_especie,
         t.numero_titulo, c.razao_social AS descricao, t.data_vencimento, t.valor,
         a.valor_aberto,
         coalesce(t.valor_recebido, 0) AS valor_recebido,
         coalesce(t.despesas, 0) AS acrescimo1, coalesce(t.abatimento, 0) AS desconto1,
         greatest(vorna.data_servidor()::date - t.data_vencimento, 0) AS dias_atraso,
         t.data_desconto, coalesce(t.desconto, 0) AS desconto, coalesce(t.abatimento, 0) AS abatimento,
         t.codigo_cliente, t.codigo_representante, t.id_especie_cobranca, t.numero_titulo_banco
    FROM vorna_fin.titulo_receber t
    -- what was received of each title, summed over the receipt tables in one
    -- pass (pkg_titulo_receber.recebimentos for every title at once); the
    -- open amount as pkg_titulo_receber.valor_aberto gives it for an
    -- unsettled title
    LEFT JOIN (SELECT r.sequencial_titulo_receber, sum(r.valor_bruto) AS recebido
                 FROM (SELECT b.sequencial_titulo_receber, coalesce(b.valor_bruto, 0) AS valor_bruto
                         FROM vorna_fin.recebimento_fatura b
                       UNION ALL
                       SELECT b.sequencial_titulo_receber, coalesce(b.valor_bruto, 0) FROM vorna_fin.recebimento_titulo b
                       UNION ALL
                       SELECT b.sequencial_titulo_receber, coalesce(b.valor_bruto, 0)
                         FROM vorna_fin.recebimento_titulo_cheque b) r
                GROUP BY r.sequencial_titulo_receber) b ON b.sequencial_titulo_receber = t.sequencial_titulo_receber
    CROSS JOIN LATERAL (SELECT greatest(coalesce(t.valor, 0) - coalesce(b.recebido, 0), 0) AS valor_aberto) a
    LEFT JOIN vorna_fin.especie_titulo e ON e.sequencial_especie_titulo = t.sequencial_especie_titulo
    LEFT JOIN vorna_fin.cliente c ON c.codigo_cliente = t.codigo_cliente
   WHERE t.data_baixa IS NULL
     AND coalesce(t.situacao_aprovacao, 'A') = 'A'
     AND a.valor_aberto > 0;
