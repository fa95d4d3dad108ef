-- Everything received of a receivable title so far: the gross amounts of all
-- its receipts.
CREATE OR REPLACE FUNCTION pkg_titulo_receber.valor_recebido_todos(p_sequencial numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT pkg_titulo_receber.valor_liquidado(p_sequencial)
$$;
