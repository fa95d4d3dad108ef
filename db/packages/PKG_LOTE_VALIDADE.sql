-- VORNA_MAT.PKG_LOTE_VALIDADE: the expiry batches of an incoming item.
-- gera_lote_validade gives an item that has no batch (own or transferred to
-- it) one batch of quantity 0 for each product of its material, for the user
-- to fill in. It commits nothing: the caller's transaction decides.
CREATE SCHEMA IF NOT EXISTS pkg_lote_validade;

CREATE OR REPLACE FUNCTION pkg_lote_validade.gera_lote_validade(p_sequencial_item numeric, p_codigo_material numeric)
RETURNS void LANGUAGE plpgsql VOLATILE AS $$
BEGIN
  -- the item's row is locked, so two sessions cannot generate twice
  PERFORM 1 FROM vorna_mat.item_entrada WHERE id_item_entrada = p_sequencial_item FOR UPDATE;
  IF EXISTS (SELECT 1 FROM vorna_mat.lote_validade WHERE sequencial_item_entrada = p_sequencial_item)
     OR EXISTS (SELECT 1 FROM vorna_mat.lote_validade_transferencia WHERE sequencial_item_entrada = p_sequencial_item) THEN
    RETURN;
  END IF;
  INSERT INTO vorna_mat.lote_validade (id_lote_validade, sequencial_item_entrada, sequencial_produto, quantidade)
  SELECT nextval('vorna_mat.sq_lote_validade'), p_sequencial_item, p.sequencial_produto, 0
    FROM vorna_ven.produto p
   WHERE p.codigo_material = p_codigo_material
   ORDER BY p.codigo_produto;
END $$;
