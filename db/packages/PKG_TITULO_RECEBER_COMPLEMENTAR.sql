-- VORNA_FIN.PKG_TITULO_RECEBER.GERA_TITULO_COMPLEMENTAR: the new title of a
-- complementary ('C') or substitute ('S') slip of a receivable title: the
-- title copied with the number, cost account, collection kind, bank, account
-- and due date given, for its updated value at that date ('VT') or its open
-- value ('VA'), tied to the title by a conversion whose item has ORIGEM 'B'.
-- EXCLUI_TITULO_COMPLEMENTAR undoes it while the new title has no slip.
CREATE OR REPLACE FUNCTION pkg_titulo_receber.gera_titulo_complementar(
  p_sequencial_titulo_receber numeric, p_numero_titulo text, p_conta_contabil numeric, p_especie_cobranca numeric,
  p_banco numeric, p_conta_corrente numeric, p_data_vencimento date, p_origem_processo text, p_tipo_valor text)
RETURNS numeric LANGUAGE plpgsql AS $$
DECLARE
  v_chave numeric := nextval('vorna_fin.sq_titulo_receber');
  v_conversao numeric := nextval('vorna_fin.sq_conversao_titulo_receber');
  v_valor numeric;
BEGIN
  PERFORM 1 FROM vorna_fin.titulo_receber WHERE sequencial_titulo_receber = p_sequencial_titulo_receber FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Título % não encontrado.', p_sequencial_titulo_receber;
  END IF;
  v_valor := CASE WHEN p_tipo_valor = 'VA' THEN pkg_titulo_receber.valor_aberto(p_sequencial_titulo_receber)
                  ELSE pkg_titulo_receber.valor_atualizado(p_sequencial_titulo_receber, p_data_vencimento) END;
  IF coalesce(v_valor, 0) <= 0 THEN
    RAISE EXCEPTION 'O título % não tem valor em aberto.', p_sequencial_titulo_receber;
  END IF;
  INSERT INTO vorna_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, codigo_cliente,
         numero_titulo, sequencial_especie_titulo, origem, data_emissao, data_vencimento_original, data_vencimento,
         valor, codigo_indice, codigo_empenho, id_especie_cobranca, codigo_banco, sequencial_conta_corrente,
         numero_titulo_banco, usuario_criacao, observacao)
  SELECT v_chave, t.codigo_empresa, t.codigo_empresa_local, t.codigo_cliente, p_numero_titulo,
         t.sequencial_especie_titulo, t.origem, vorna.data_servidor()::date, p_data_vencimento, p_data_vencimento,
         round(v_valor, 2), t.codigo_indice, coalesce(p_conta_contabil, t.codigo_empenho),
         coalesce(p_especie_cobranca, t.id_especie_cobranca), coalesce(p_banco, t.codigo_banco),
         coalesce(p_conta_corrente, t.sequencial_conta_corrente), '.', upper(session_user),
         CASE WHEN p_origem_processo = 'S' THEN 'Boleto substituto do título ' ELSE 'Boleto complementar do título ' END
           || t.numero_titulo
    FROM vorna_fin.titulo_receber t WHERE t.sequencial_titulo_receber = p_sequencial_titulo_receber;
  INSERT INTO vorna_fin.conversao_titulo_receber (sequencial_conversao, data, codigo_cliente)
  SELECT v_conversao, vorna.data_servidor()::date, codigo_cliente FROM vorna_fin.titulo_receber
   WHERE sequencial_titulo_receber = p_sequencial_titulo_receber;
  INSERT INTO vorna_fin.item_conversao_receber (sequencial_conversao, sequencial_titulo_origem, sequencial_titulo_destino,
         origem) VALUES (v_conversao, p_sequencial_titulo_receber, v_chave, 'B');
  RETURN v_chave;
END $$;

CREATE OR REPLACE FUNCTION pkg_titulo_receber.exclui_titulo_complementar(p_sequencial_titulo_receber numeric)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  r record;
BEGIN
  FOR r IN SELECT i.sequencial_conversao, i.sequencial_titulo_destino FROM vorna_fin.item_conversao_receber i
            WHERE i.sequencial_titulo_origem = p_sequencial_titulo_receber AND i.origem = 'B' LOOP
    IF EXISTS (SELECT 1 FROM vorna_fin.titulo_receber_boleto b WHERE b.sequencial_titulo_receber = r.sequencial_titulo_destino) THEN
      RAISE EXCEPTION 'Operação não permitida o boleto já foi impresso!';
    END IF;
    DELETE FROM vorna_fin.item_conversao_receber WHERE sequencial_conversao = r.sequencial_conversao;
    DELETE FROM vorna_fin.conversao_titulo_receber WHERE sequencial_conversao = r.sequencial_conversao;
    DELETE FROM vorna_fin.titulo_receber WHERE sequencial_titulo_receber = r.sequencial_titulo_destino;
  END LOOP;
END $$;
