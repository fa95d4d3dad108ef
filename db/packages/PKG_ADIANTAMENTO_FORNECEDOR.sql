-- VORNA_FIN.PKG_ADIANTAMENTO_FORNECEDOR: what a supplier gave back of an
-- advance it did not use: what the receivable titles charging it back
-- (ADIANTAMENTO_RESARCIMENTO) have received.
CREATE SCHEMA IF NOT EXISTS pkg_adiantamento_fornecedor;

CREATE OR REPLACE FUNCTION pkg_adiantamento_fornecedor.valor_ressarcimento(p_id_adiantamento_fornecedor numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce(sum(coalesce(t.valor, 0) - pkg_titulo_receber.valor_aberto(t.sequencial_titulo_receber)), 0)
    FROM vorna_fin.adiantamento_resarcimento r
    JOIN vorna_fin.titulo_receber t ON t.sequencial_titulo_receber = r.sequencial_titulo_receber
   WHERE r.id_adiantamento_fornecedor = p_id_adiantamento_fornecedor;
$$;
