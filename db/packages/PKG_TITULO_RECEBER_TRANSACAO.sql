-- VORNA_FIN.PKG_TITULO_RECEBER.CODIGO_TRANSACAO: the settlement transaction
-- of a receivable title, shown beside its receipts.
CREATE SCHEMA IF NOT EXISTS pkg_titulo_receber;

-- The latest settlement transaction that wrote off title `p_sequencial`
-- (null when none); `p_tipo` is the write-off type's kind, kept for callers.
CREATE OR REPLACE FUNCTION pkg_titulo_receber.codigo_transacao(p_sequencial numeric, p_tipo varchar DEFAULT NULL)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT max(b.id_transacao_liquidacao) FROM vorna_fin.transacao_baixas_efetuadas b
   WHERE b.sequencial_titulo_receber = p_sequencial
$$;
