-- VORNA_FIN.PKG_SERASA_PEFIN_ITEM.GERA_BOLETO_PEFIN: the temporary receivable
-- title a credit-bureau notice item's slip is built on: the item's first
-- title with the item's number, due date and value, its key kept in the
-- item's SEQUENCIAL_TITULO_GERADO. It commits nothing: the caller's
-- transaction keeps or undoes it.
CREATE SCHEMA IF NOT EXISTS pkg_serasa_pefin_item;

CREATE OR REPLACE FUNCTION pkg_serasa_pefin_item.gera_boleto_pefin(p_id_serasa_pefin_item numeric)
RETURNS numeric LANGUAGE plpgsql AS $$
DECLARE
  v_item   vorna_fin.serasa_pefin_item%ROWTYPE;
  v_origem numeric;
  v_chave  numeric;
BEGIN
  SELECT * INTO v_item FROM vorna_fin.serasa_pefin_item
   WHERE id_serasa_pefin_item = p_id_serasa_pefin_item FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Item % do Serasa/PEFIN não encontrado.', p_id_serasa_pefin_item;
  END IF;
  SELECT min(d.sequencial_titulo_receber) INTO v_origem FROM vorna_fin.serasa_pefin_item_documento d
   WHERE d.id_serasa_pefin_item = p_id_serasa_pefin_item;
  IF v_origem IS NULL THEN
    RAISE EXCEPTION 'O item % do Serasa/PEFIN não tem títulos.', p_id_serasa_pefin_item;
  END IF;
  v_chave := nextval('vorna_fin.sq_titulo_receber');
  INSERT INTO vorna_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, codigo_cliente,
         numero_titulo, sequencial_especie_titulo, origem, data_emissao, data_vencimento_original, data_vencimento,
         valor, codigo_indice, codigo_empenho, id_especie_cobranca, codigo_banco, sequencial_conta_corrente,
         seq_conta_correspondente, numero_titulo_banco, usuario_criacao)
  SELECT v_chave, t.codigo_empresa, t.codigo_empresa_local, t.codigo_cliente,
         coalesce(v_item.numero_titulo, t.numero_titulo), t.sequencial_especie_titulo, 'S',
         coalesce(v_item.data_emissao, vorna.data_servidor()::date), v_item.data_vencimento, v_item.data_vencimento,
         v_item.valor_boleto, t.codigo_indice, t.codigo_empenho, coalesce(v_item.id_especie_cobranca, t.id_especie_cobranca),
         t.codigo_banco, t.sequencial_conta_corrente, t.seq_conta_correspondente,
         coalesce(v_item.numero_titulo_banco, '.'), t.usuario_criacao
    FROM vorna_fin.titulo_receber t WHERE t.sequencial_titulo_receber = v_origem;
  UPDATE vorna_fin.serasa_pefin_item SET sequencial_titulo_gerado = v_chave
   WHERE id_serasa_pefin_item = p_id_serasa_pefin_item;
  RETURN v_chave;
END $$;
