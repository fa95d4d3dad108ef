-- VORNA_MAT.PKG_NOTA_ENTRADA_CUSTO: cost lines of titles from their incoming invoice.
CREATE SCHEMA IF NOT EXISTS pkg_nota_entrada_custo;

-- Replaces the invoice-made lines (ORIGEM 'N') of a title by the invoice's
-- cost lines apportioned to the title's amount: each share rounded half away
-- from zero at the cent, the last invoice line (item order) taking what the
-- rounding left, so the lines add up to the title exactly. Lines typed by
-- hand stay. An invoice without cost lines or total leaves the title alone.
CREATE OR REPLACE FUNCTION pkg_nota_entrada_custo.gera_custo_titulo_pagar(
  p_sequencial_nota_entrada numeric, p_sequencial_titulo_pagar numeric, p_data_vencimento date)
RETURNS void LANGUAGE plpgsql VOLATILE AS $$
DECLARE
  v_valor numeric; v_total numeric; v_soma numeric := 0; v_parte numeric; v_n integer; v_i integer := 0;
  l record;
BEGIN
  SELECT valor INTO v_valor FROM vorna_fin.titulo_pagar WHERE sequencial_titulo_pagar = p_sequencial_titulo_pagar;
  SELECT sum(valor), count(*) INTO v_total, v_n FROM vorna_mat.nota_entrada_custo
   WHERE sequencial_nota_entrada = p_sequencial_nota_entrada;
  IF v_valor IS NULL OR coalesce(v_total, 0) = 0 THEN
    RETURN;
  END IF;
  DELETE FROM vorna_fin.custo_titulo_pagar
   WHERE sequencial_titulo_pagar = p_sequencial_titulo_pagar AND origem = 'N';
  FOR l IN SELECT * FROM vorna_mat.nota_entrada_custo
            WHERE sequencial_nota_entrada = p_sequencial_nota_entrada ORDER BY item LOOP
    v_i := v_i + 1;
    IF v_i = v_n THEN
      v_parte := v_valor - v_soma;
    ELSE
      v_parte := round(v_valor * l.valor / v_total, 2);
    END IF;
    v_soma := v_soma + v_parte;
    INSERT INTO vorna_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, valor,
                                              codigo_empenho, codigo_objeto_custo, origem)
    VALUES (nextval('vorna_fin.sq_custo_titulo_pagar'), p_sequencial_titulo_pagar, v_parte,
            l.codigo_empenho, l.codigo_objeto_custo, 'N');
  END LOOP;
END $$;
