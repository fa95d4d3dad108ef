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
    -- the open amount computed once a title (OFFSET 0 keeps the planner from
    -- copying the call into the filter)
    CROSS JOIN LATERAL (SELECT pkg_titulo_receber.valor_aberto(t.sequencial_titulo_receber) AS valor_aberto OFFSET 0) a
    LEFT JOIN vorna_fin.especie_titulo e ON e.sequencial_especie_titulo = t.sequencial_especie_titulo
    LEFT JOIN vorna_fin.cliente c ON c.codigo_cliente = t.codigo_cliente
   WHERE t.data_baixa IS NULL
     AND coalesce(t.situacao_aprovacao, 'A') = 'A'
     AND a.valor_aberto > 0;
