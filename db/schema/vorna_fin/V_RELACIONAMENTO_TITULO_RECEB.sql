-- The documents a receivable title came from: the outgoing invoice's number
-- when the link names one, else the order's key.
CREATE OR REPLACE VIEW vorna_fin.v_relacionamento_titulo_receb AS
  SELECT r.sequencial_titulo_receber, r.sequencial_pedido, r.sequencial_nota_saida,
         COALESCE(CAST(ns.numero_nota AS varchar), CAST(r.sequencial_pedido AS varchar)) AS numero_documento
    FROM vorna_fin.relacionamento_titulo_receber r
    LEFT JOIN vorna_mat.nota_saida ns ON ns.sequencial_nota_saida = r.sequencial_nota_saida;
