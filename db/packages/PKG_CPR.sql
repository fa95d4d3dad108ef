-- VORNA_AGR.PKG_CPR: agricultural guarantees.
CREATE SCHEMA IF NOT EXISTS pkg_cpr;

-- How many units of the crop an amount buys at the crop's quote on the date
-- (the latest quote up to that day), to a whole unit; empty without a quote.
CREATE OR REPLACE FUNCTION pkg_cpr.converte_valor_unidade(p_id_cultura numeric, p_valor numeric, p_data date)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT round(p_valor / q.valor_unidade, 0)
    FROM vorna_agr.cotacao_cultura q
   WHERE q.id_cultura = p_id_cultura AND q.data <= p_data
   ORDER BY q.data DESC, q.id_cotacao_cultura DESC LIMIT 1
$$;
