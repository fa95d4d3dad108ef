-- VORNA_GER.PKG_TABELA_RATEIO_ITEM: cost lines of a payable title from an
-- apportionment table.
CREATE SCHEMA IF NOT EXISTS pkg_tabela_rateio_item;

-- Adds one cost line per item of the table: the title's amount times the
-- item's percentage, rounded half away from zero at the cent; the item read
-- last (key order) takes what the rounding left, so the added lines sum to
-- the amount the table covers. An unknown table or a title without amount
-- adds nothing.
CREATE OR REPLACE FUNCTION pkg_tabela_rateio_item.incluir_custo_titulo_pagar(
  p_id_tabela_rateio numeric, p_sequencial_titulo_pagar numeric)
RETURNS void LANGUAGE plpgsql VOLATILE AS $$
DECLARE
  v_valor numeric; v_total numeric; v_soma numeric := 0; v_parte numeric; v_n integer; v_i integer := 0;
  l record;
BEGIN
  SELECT valor INTO v_valor FROM vorna_fin.titulo_pagar WHERE sequencial_titulo_pagar = p_sequencial_titulo_pagar;
  SELECT sum(percentual), count(*) INTO v_total, v_n FROM vorna_ger.tabela_rateio_item
   WHERE id_tabela_rateio = p_id_tabela_rateio;
  IF coalesce(v_valor, 0) = 0 OR coalesce(v_n, 0) = 0 THEN
    RETURN;
  END IF;
  -- what the table covers of the amount, at the cent
  v_total := round(v_valor * v_total / 100, 2);
  FOR l IN SELECT * FROM vorna_ger.tabela_rateio_item WHERE id_tabela_rateio = p_id_tabela_rateio
            ORDER BY id_tabela_rateio_item LOOP
    v_i := v_i + 1;
    IF v_i = v_n THEN
      v_parte := v_total - v_soma;
    ELSE
      v_parte := round(v_valor * l.percentual / 100, 2);
    END IF;
    v_soma := v_soma + v_parte;
    INSERT INTO vorna_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, valor,
                                              codigo_empenho, codigo_objeto_custo)
    VALUES (nextval('vorna_fin.sq_custo_titulo_pagar'), p_sequencial_titulo_pagar, v_parte,
            l.codigo_empenho, l.codigo_objeto_custo);
  END LOOP;
END $$;
