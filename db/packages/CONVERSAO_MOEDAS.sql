-- VORNA_FIN.CONVERSAO_MOEDAS: the factor that turns an amount of one index
-- into another (from the index values of VORNA_FIN.VALOR_INDICE).

-- Factor from index p_de to index p_para on a day (an amount of p_de times the
-- factor is the amount of p_para), to 8 decimals. The kind ('P') is kept for
-- the callers' signature. A missing quote is an error: paying at a made-up
-- rate is worse than not paying.
CREATE OR REPLACE FUNCTION vorna_fin.conversao_moedas(p_de numeric, p_para numeric, p_data date,
                                                      p_tipo text DEFAULT 'P') RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
DECLARE
  v_de numeric;
  v_para numeric;
BEGIN
  IF p_de IS NOT DISTINCT FROM p_para THEN
    RETURN 1;
  END IF;
  v_de := vorna_fin.valor_indice(p_de, p_data);
  v_para := vorna_fin.valor_indice(p_para, p_data);
  IF v_de IS NULL OR v_para IS NULL OR v_para = 0 THEN
    RAISE EXCEPTION 'Cotação do índice % não cadastrada até %.',
      CASE WHEN v_de IS NULL THEN p_de ELSE p_para END, to_char(p_data, 'DD/MM/YYYY');
  END IF;
  RETURN round(v_de / v_para, 8);
END;
$$;

CREATE OR REPLACE FUNCTION vorna_fin.conversao_moedas(p_de numeric, p_para numeric, p_data timestamp,
                                                      p_tipo text DEFAULT 'P') RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT vorna_fin.conversao_moedas(p_de, p_para, p_data::date, p_tipo) $$;
