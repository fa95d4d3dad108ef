-- VORNA_FIN.PKG_CHEQUE_PRE: the amounts of a received cheque on a date.
CREATE SCHEMA IF NOT EXISTS pkg_cheque_pre;

-- What is still open: the value less what was settled; 0 once settled or
-- for an unknown key.
CREATE OR REPLACE FUNCTION pkg_cheque_pre.valor_aberto(p_sequencial_cheque_pre numeric, p_data date)
RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT CASE WHEN c.data_baixa IS NOT NULL AND c.data_baixa <= p_data THEN 0
                               ELSE greatest(c.valor - coalesce(c.valor_baixado, 0), 0) END
                     FROM vorna_fin.cheque_pre c
                    WHERE c.sequencial_cheque_pre = p_sequencial_cheque_pre), 0);
$$;

-- The open value on the date; a received cheque carries no charges, so it
-- is the open value.
CREATE OR REPLACE FUNCTION pkg_cheque_pre.valor_atualizado(p_sequencial_cheque_pre numeric, p_data date)
RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT pkg_cheque_pre.valor_aberto(p_sequencial_cheque_pre, p_data);
$$;
