-- VORNA_FIN.CARTEIRA_ATUAL: the portfolio a receivable title is in now, the
-- one of the bordereau that holds it (null outside a bordereau).
CREATE OR REPLACE FUNCTION vorna_fin.carteira_atual(p_sequencial numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT b.codigo_carteira FROM vorna_fin.titulo_receber t
    JOIN vorna_fin.bordero b ON b.sequencial_bordero = t.sequencial_bordero
   WHERE t.sequencial_titulo_receber = p_sequencial
$$;
