-- VORNA_FIN.PKG_TITULO_PAGAR: the reversal of a title's payment by a
-- counter-entry and its undoing. A reversal takes the payment rows out of
-- VORNA_FIN.PAGAMENTO_TITULO (the title opens again through their trigger),
-- keeps each one whole in VORNA_FIN.ESTORNO_PAGAMENTO_TITULO and credits the
-- account back with a generated movement; the reversed movement stays as it
-- was. Undoing puts the same rows back and takes the generated movement away.
-- Neither commits: the caller's one transaction holds all of it.
CREATE SCHEMA IF NOT EXISTS pkg_titulo_pagar;

-- 1 when the database user may cancel and reverse write-offs.
CREATE OR REPLACE FUNCTION pkg_titulo_pagar.permite_cancelar_liquidacao() RETURNS boolean
LANGUAGE sql STABLE AS $$
  SELECT coalesce(max(f.cancelar_liquidacao), 0) = 1 FROM vorna_rh.funcionario f
   WHERE upper(btrim(f.username)) = upper(current_user);
$$;

-- Reverses the payment p_id_pagamento_titulo of title p_titulo on movement
-- p_movimento; a cheque's movement has every title it paid reversed with it.
-- The generated movement credits the net amount on the reversal date with the
-- history and species given.
CREATE OR REPLACE FUNCTION pkg_titulo_pagar.estornar_pagamento(
  p_movimento numeric, p_titulo numeric, p_data date, p_historico numeric, p_valor numeric,
  p_id_pagamento_titulo numeric, p_especie text) RETURNS numeric
LANGUAGE plpgsql AS $$
DECLARE
  m vorna_fin.movimento_bancario%ROWTYPE;
  p vorna_fin.pagamento_titulo%ROWTYPE;
  v_especie text := upper(btrim(coalesce(p_especie, '')));
  v_tipo text;
  v_cheque boolean;
  v_total numeric;
  v_gerado numeric;
  v_estorno numeric;
BEGIN
  IF NOT pkg_titulo_pagar.permite_cancelar_liquidacao() THEN
    RAISE EXCEPTION 'Usuário sem permissão para estornar baixas!';
  END IF;
  IF p_data IS NULL THEN
    RAISE EXCEPTION 'A data do estorno deve ser informada!';
  END IF;
  SELECT * INTO m FROM vorna_fin.movimento_bancario WHERE sequencial_movimento_bancario = p_movimento FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Movimento bancário % inexistente.', p_movimento;
  END IF;
  IF p_data < m.data THEN
    RAISE EXCEPTION 'A data do estorno (%) não pode ser anterior à data do pagamento (%)!',
      to_char(p_data, 'DD/MM/YYYY'), to_char(m.data, 'DD/MM/YYYY');
  END IF;
  IF NOT EXISTS (SELECT 1 FROM vorna_fin.historico_bancario h WHERE h.codigo_historico_bancario = p_historico) THEN
    RAISE EXCEPTION 'Histórico não cadastrado! Por favor Verifique.';
  END IF;
  SELECT e.tipo INTO v_tipo FROM vorna_fin.especie_movimento e WHERE e.codigo_especie_movimento = v_especie;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Espécie % não cadastrada!', v_especie;
  END IF;
  IF v_tipo NOT IN ('C', 'M') THEN
    RAISE EXCEPTION 'Espécie % não é do tipo "Crédito" ou "Demonstrativo"!', v_especie;
  END IF;
  SELECT * INTO p FROM vorna_fin.pagamento_titulo x
   WHERE x.sequencial_pagamento_titulo = p_id_pagamento_titulo AND x.sequencial_movimento_bancario = p_movimento
     AND x.sequencial_titulo_pagar = p_titulo FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'O pagamento do título % neste movimento não existe mais (já foi estornado ou cancelado).', p_titulo;
  END IF;
  IF p_valor IS DISTINCT FROM p.valor_liquido THEN
    RAISE EXCEPTION 'O valor do pagamento do título % é % e não %.', p_titulo, p.valor_liquido, p_valor;
  END IF;
  v_cheque := m.codigo_especie_movimento = 'CHE';
  PERFORM 1 FROM vorna_fin.pagamento_titulo x
    WHERE x.sequencial_movimento_bancario = p_movimento FOR UPDATE;
  SELECT sum(x.valor_liquido) INTO v_total FROM vorna_fin.pagamento_titulo x
   WHERE x.sequencial_movimento_bancario = p_movimento
     AND (v_cheque OR x.sequencial_pagamento_titulo = p_id_pagamento_titulo);

  v_gerado := nextval('vorna_fin.sq_movimento_bancario');
  INSERT INTO vorna_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, data,
                                            codigo_historico, codigo_especie_movimento, tipo, complemento, nominal,
                                            valor, valor_cotacao, origem, documento, codigo_empresa, situacao,
                                            usuario, data_criacao)
  VALUES (v_gerado, m.sequencial_conta_corrente, p_data, p_historico, v_especie, 'C',
          'Estorno do movimento ' || p_movimento, m.nominal, v_total, m.valor_cotacao, 'EST', m.documento,
          m.codigo_empresa, 'L', upper(current_user), vorna.data_servidor());
  v_estorno := nextval('vorna_fin.sq_estorno_pagamento');
  INSERT INTO vorna_fin.estorno_pagamento (id_estorno_pagamento, id_movimento_estornado, id_movimento_gerado, data,
                                           usuario, data_criacao)
  VALUES (v_estorno, p_movimento, v_gerado, p_data, upper(current_user), vorna.data_servidor());
  FOR p IN SELECT * FROM vorna_fin.pagamento_titulo x
            WHERE x.sequencial_movimento_bancario = p_movimento
              AND (v_cheque OR x.sequencial_pagamento_titulo = p_id_pagamento_titulo)
            ORDER BY x.sequencial_pagamento_titulo LOOP
    INSERT INTO vorna_fin.estorno_pagamento_titulo (
      id_estorno_pagamento, id_estorno_pagamento_titulo, sequencial_titulo_pagar, sequencial_pagamento_titulo,
      sequencial_movimento_bancario, id_titulo_pagar_modalidade, id_transacao_titulo_pagar, codigo_tipo_baixa, data,
      data_pagamento, valor_bruto, acrescimo1, acrescimo2, desconto1, desconto2, valor_liquido, conta_acrescimo1, conta_acrescimo2,
      conta_desconto1, conta_desconto2, moeda_pagamento, valor_cotacao, valor_baixa_titulo, numero_recibo,
      observacao, usuario, data_criacao, usuario_baixa_titulo)
    VALUES (v_estorno, p.sequencial_pagamento_titulo, p.sequencial_titulo_pagar, p.sequencial_pagamento_titulo,
            p.sequencial_movimento_bancario, p.id_titulo_pagar_modalidade, p.id_transacao_titulo_pagar,
            p.codigo_tipo_baixa, p_data, p.data, p.valor_bruto, p.acrescimo1, p.acrescimo2, p.desconto1, p.desconto2,
            p.valor_liquido, p.conta_acrescimo1, p.conta_acrescimo2, p.conta_desconto1, p.conta_desconto2,
            p.moeda_pagamento, p.valor_cotacao, p.valor_baixa_titulo, p.numero_recibo, p.observacao, p.usuario,
            p.data_criacao,
            -- as the title had it before this reversal touched it (an earlier row of the same title came first)
            coalesce((SELECT x.usuario_baixa_titulo FROM vorna_fin.estorno_pagamento_titulo x
                       WHERE x.id_estorno_pagamento = v_estorno AND x.sequencial_titulo_pagar = p.sequencial_titulo_pagar
                       LIMIT 1),
                     (SELECT t.usuario_baixa FROM vorna_fin.titulo_pagar t
                       WHERE t.sequencial_titulo_pagar = p.sequencial_titulo_pagar)));
    DELETE FROM vorna_fin.pagamento_titulo WHERE sequencial_pagamento_titulo = p.sequencial_pagamento_titulo;
  END LOOP;
  RETURN v_estorno;
END;
$$;

-- Undoes reversal p_id: the payments come back as they were, the generated
-- movement goes. Refused while that movement is reconciled, or when a title
-- was paid again so far that its payment would pass its value.
CREATE OR REPLACE FUNCTION pkg_titulo_pagar.desfazer_estorno_pagamento(p_id numeric) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  e vorna_fin.estorno_pagamento%ROWTYPE;
  et vorna_fin.estorno_pagamento_titulo%ROWTYPE;
  t vorna_fin.titulo_pagar%ROWTYPE;
  v_data_movimento date;
BEGIN
  IF NOT pkg_titulo_pagar.permite_cancelar_liquidacao() THEN
    RAISE EXCEPTION 'Usuário sem permissão para estornar baixas!';
  END IF;
  SELECT * INTO e FROM vorna_fin.estorno_pagamento WHERE id_estorno_pagamento = p_id FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Estorno % inexistente.', p_id;
  END IF;
  SELECT m.data INTO v_data_movimento FROM vorna_fin.movimento_bancario m
   WHERE m.sequencial_movimento_bancario = e.id_movimento_estornado;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'O movimento estornado % não existe mais.', e.id_movimento_estornado;
  END IF;
  -- the generated movement is held too: it cannot be reconciled while it goes
  PERFORM 1 FROM vorna_fin.movimento_bancario m WHERE m.sequencial_movimento_bancario = e.id_movimento_gerado
     FOR UPDATE;
  IF EXISTS (SELECT 1 FROM vorna_fin.movimento_bancario m
              WHERE m.sequencial_movimento_bancario = e.id_movimento_gerado
                AND (m.situacao = 'C' OR m.data_conciliacao IS NOT NULL)) THEN
    RAISE EXCEPTION 'O movimento % gerado pelo estorno está conciliado.', e.id_movimento_gerado;
  END IF;
  FOR et IN SELECT * FROM vorna_fin.estorno_pagamento_titulo x WHERE x.id_estorno_pagamento = p_id
             ORDER BY x.sequencial_pagamento_titulo LOOP
    SELECT * INTO t FROM vorna_fin.titulo_pagar x WHERE x.sequencial_titulo_pagar = et.sequencial_titulo_pagar
       FOR UPDATE;
    IF NOT FOUND THEN
      RAISE EXCEPTION 'Título a pagar % inexistente.', et.sequencial_titulo_pagar;
    END IF;
    IF t.data_baixa IS NOT NULL
       OR coalesce(t.valor_pago, 0) + coalesce(et.valor_baixa_titulo, et.valor_bruto, 0) > coalesce(t.valor, 0) THEN
      RAISE EXCEPTION 'O título % foi pago novamente.', btrim(t.numero_titulo);
    END IF;
    INSERT INTO vorna_fin.pagamento_titulo (
      sequencial_pagamento_titulo, sequencial_titulo_pagar, sequencial_movimento_bancario,
      id_titulo_pagar_modalidade, id_transacao_titulo_pagar, codigo_tipo_baixa, data, valor_bruto, acrescimo1,
      acrescimo2, desconto1, desconto2, valor_liquido, conta_acrescimo1, conta_acrescimo2, conta_desconto1,
      conta_desconto2, moeda_pagamento, valor_cotacao, valor_baixa_titulo, numero_recibo, observacao, usuario,
      data_criacao)
    VALUES (coalesce(et.sequencial_pagamento_titulo, nextval('vorna_fin.sq_pagamento_titulo')),
            et.sequencial_titulo_pagar, coalesce(et.sequencial_movimento_bancario, e.id_movimento_estornado),
            et.id_titulo_pagar_modalidade, et.id_transacao_titulo_pagar, et.codigo_tipo_baixa,
            coalesce(et.data_pagamento, v_data_movimento), et.valor_bruto, et.acrescimo1, et.acrescimo2, et.desconto1,
            et.desconto2, et.valor_liquido, et.conta_acrescimo1, et.conta_acrescimo2, et.conta_desconto1,
            et.conta_desconto2, et.moeda_pagamento, et.valor_cotacao, et.valor_baixa_titulo, et.numero_recibo,
            et.observacao, et.usuario, et.data_criacao);
  END LOOP;
  -- The rows back made the title settled again as by the user who undoes the
  -- reversal: it gets back the user who had settled it (for a reversal kept
  -- without him, the user of its payment).
  UPDATE vorna_fin.titulo_pagar z SET usuario_baixa = coalesce(x.usuario_baixa_titulo, x.usuario, z.usuario_baixa)
    FROM (SELECT DISTINCT ON (y.sequencial_titulo_pagar) y.sequencial_titulo_pagar, y.usuario_baixa_titulo, y.usuario
            FROM vorna_fin.estorno_pagamento_titulo y WHERE y.id_estorno_pagamento = p_id
           ORDER BY y.sequencial_titulo_pagar, y.sequencial_pagamento_titulo) x
   WHERE z.sequencial_titulo_pagar = x.sequencial_titulo_pagar AND z.data_baixa IS NOT NULL;
  DELETE FROM vorna_fin.estorno_pagamento_titulo WHERE id_estorno_pagamento = p_id;
  DELETE FROM vorna_fin.estorno_pagamento WHERE id_estorno_pagamento = p_id;
  DELETE FROM vorna_fin.movimento_bancario WHERE sequencial_movimento_bancario = e.id_movimento_gerado;
END;
$$;
