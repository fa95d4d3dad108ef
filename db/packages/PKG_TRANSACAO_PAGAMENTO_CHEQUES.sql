-- VORNA_FIN.PKG_TRANSACAO_PAGAMENTO, the write-off paid by several cheques:
-- the cheques of the session's TEMP_PAG_CHEQUES, one movement each, settle
-- the stored lines of the transaction. No routine commits.
CREATE SCHEMA IF NOT EXISTS pkg_transacao_pagamento;

-- A transaction settles once (an offset against receivables may have paid
-- part of it already).
CREATE OR REPLACE FUNCTION pkg_transacao_pagamento.confere_nao_liquidada(p_id_transacao_pagamento numeric)
RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  IF EXISTS (SELECT 1 FROM vorna_fin.transacao_pagar_efetuada e
              WHERE e.id_transacao_pagamento = p_id_transacao_pagamento
                AND NOT (e.id_pagamento_fatura IS NOT NULL
                         AND EXISTS (SELECT 1 FROM vorna_fin.transacao_receber_pagar rp
                                      WHERE rp.id_transacao_pagamento = e.id_transacao_pagamento))) THEN
    RAISE EXCEPTION 'A transação de pagamento % já foi liquidada.', p_id_transacao_pagamento;
  END IF;
END;
$$;

-- The movement of a write-off on its account, day, history and kind: its key.
CREATE OR REPLACE FUNCTION pkg_transacao_pagamento.movimento_transacao(
  h vorna_fin.transacao_pagamento, p_valor numeric, p_documento text, p_nominal text, p_vencimento date)
RETURNS numeric
LANGUAGE plpgsql AS $$
DECLARE
  v_movimento numeric := nextval('vorna_fin.sq_movimento_bancario');
  v_tipo text;
BEGIN
  SELECT e.tipo INTO v_tipo FROM vorna_fin.especie_movimento e
   WHERE e.codigo_especie_movimento = h.codigo_especie_movimento;
  INSERT INTO vorna_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, data,
                                            codigo_historico, codigo_especie_movimento, tipo, nominal, valor,
                                            valor_cotacao, origem, documento, codigo_empresa, data_vencimento,
                                            situacao, id_transacao_pagamento, usuario, data_criacao)
  VALUES (v_movimento, h.sequencial_conta_corrente, coalesce(h.data_baixa, current_date),
          h.codigo_historico_bancario, h.codigo_especie_movimento, CASE WHEN v_tipo = 'C' THEN 'C' ELSE 'D' END,
          p_nominal, p_valor, coalesce(nullif(h.tc_valor, 0), 1), 'PAG', p_documento, h.codigo_empresa,
          p_vencimento, 'L', h.id_transacao_pagamento, upper(current_user), vorna.data_servidor());
  RETURN v_movimento;
END;
$$;

-- One movement per cheque (its value, number, payee and due date) on the
-- transaction's account. The lines take the cheques in their order: a line's
-- net is covered by the cheques that come next, a cheque that reaches into
-- the next line pays both, so each payment row is the part of one line that
-- one cheque paid. A line's additions and discounts go with its largest part;
-- the part of the title each row settles is the line's, shared by gross
-- amount, the last part taking what is left to the cent. The cheques must
-- add up to the lines' net total exactly.
CREATE OR REPLACE FUNCTION pkg_transacao_pagamento.liquidacao_titulos_cheques(
  p_id_transacao_pagamento numeric, p_comprovante_retencao numeric, p_manter_valor_cheques numeric)
RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  h vorna_fin.transacao_pagamento%ROWTYPE;
  l vorna_fin.transacao_titulo_pagar%ROWTYPE;
  c record;
  v_cheques numeric;
  v_linhas numeric;
  v_movimentos numeric[] := '{}';
  v_valores numeric[] := '{}';
  i integer := 1;
  v_resto_cheque numeric;
  v_resto_linha numeric;
  v_parte numeric;
  v_bruto numeric;
  v_baixa numeric;
  v_baixa_usada numeric;
  v_bruto_usado numeric;
  v_baixa_parte numeric;
  v_primeira boolean;
  v_partes numeric[];
  v_cheques_linha numeric[];
  v_maior integer;
  j integer;
  v_pagamento numeric;
BEGIN
  SELECT * INTO h FROM vorna_fin.transacao_pagamento WHERE id_transacao_pagamento = p_id_transacao_pagamento;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Transação de pagamento % inexistente.', p_id_transacao_pagamento;
  END IF;
  PERFORM pkg_transacao_pagamento.confere_nao_liquidada(p_id_transacao_pagamento);
  SELECT coalesce(sum(valor), 0), count(*) INTO v_cheques, i FROM vorna_fin.temp_pag_cheques;
  IF i = 0 THEN
    RAISE EXCEPTION 'Nenhum cheque informado para a transação de pagamento %.', p_id_transacao_pagamento;
  END IF;
  IF EXISTS (SELECT 1 FROM vorna_fin.temp_pag_cheques WHERE coalesce(valor, 0) <= 0) THEN
    RAISE EXCEPTION 'Há cheque sem valor na transação de pagamento %.', p_id_transacao_pagamento;
  END IF;
  SELECT coalesce(sum(valor_liquido), 0) INTO v_linhas
    FROM vorna_fin.transacao_titulo_pagar WHERE id_transacao_pagamento = p_id_transacao_pagamento;
  IF v_cheques <> v_linhas THEN
    RAISE EXCEPTION 'A somatória dos cheques (%) difere do valor líquido dos títulos (%).', v_cheques, v_linhas;
  END IF;
  IF h.sequencial_conta_corrente IS NULL THEN
    RAISE EXCEPTION 'Conta corrente não informada na transação de pagamento %.', p_id_transacao_pagamento;
  END IF;
  -- The cheques as listed: by id, the highest first.
  FOR c IN SELECT * FROM vorna_fin.temp_pag_cheques ORDER BY id_temp_pag_cheques DESC LOOP
    v_pagamento := pkg_transacao_pagamento.movimento_transacao(h, c.valor, coalesce(c.documento, h.documento),
                                                               coalesce(c.nominal, h.nominal), c.data_vencimento);
    v_movimentos := v_movimentos || v_pagamento;
    v_valores := v_valores || c.valor;
  END LOOP;
  i := 1;
  v_resto_cheque := v_valores[1];
  FOR l IN SELECT * FROM vorna_fin.transacao_titulo_pagar
            WHERE id_transacao_pagamento = p_id_transacao_pagamento ORDER BY id_transacao_titulo_pagar LOOP
    v_baixa := pkg_transacao_pagamento.valor_baixa_titulo(l);
    -- The parts of the line, cheque by cheque.
    v_resto_linha := l.valor_liquido;
    v_partes := '{}';
    v_cheques_linha := '{}';
    WHILE v_resto_linha > 0 LOOP
      IF v_resto_cheque = 0 THEN
        i := i + 1;
        v_resto_cheque := v_valores[i];
      END IF;
      v_parte := least(v_resto_cheque, v_resto_linha);
      v_resto_cheque := v_resto_cheque - v_parte;
      v_resto_linha := v_resto_linha - v_parte;
      v_partes := v_partes || v_parte;
      v_cheques_linha := v_cheques_linha || v_movimentos[i];
    END LOOP;
    -- The largest part carries the line's additions and discounts.
    v_maior := 1;
    FOR j IN 1 .. coalesce(array_length(v_partes, 1), 0) LOOP
      IF v_partes[j] > v_partes[v_maior] THEN v_maior := j; END IF;
    END LOOP;
    IF coalesce(array_length(v_partes, 1), 0) > 0 AND v_partes[v_maior] < l.valor_liquido - l.valor_bruto THEN
      RAISE EXCEPTION 'Os cheques não cobrem os acréscimos do título % num só cheque.', l.sequencial_titulo_pagar;
    END IF;
    v_baixa_usada := 0;
    v_bruto_usado := 0;
    FOR j IN 1 .. coalesce(array_length(v_partes, 1), 0) LOOP
      v_primeira := j = v_maior;
      v_parte := v_partes[j];
      IF j = array_length(v_partes, 1) THEN
        v_bruto := l.valor_bruto - v_bruto_usado;
        v_baixa_parte := v_baixa - v_baixa_usada;
      ELSE
        v_bruto := v_parte - CASE WHEN v_primeira THEN l.valor_liquido - l.valor_bruto ELSE 0 END;
        v_baixa_parte := CASE WHEN l.valor_bruto = 0 THEN 0
                              ELSE pkg_transacao_pagamento.redonda(v_baixa * v_bruto / l.valor_bruto) END;
      END IF;
      v_bruto_usado := v_bruto_usado + v_bruto;
      v_baixa_usada := v_baixa_usada + v_baixa_parte;
      v_pagamento := nextval('vorna_fin.sq_pagamento_titulo');
      INSERT INTO vorna_fin.pagamento_titulo (sequencial_pagamento_titulo, sequencial_titulo_pagar,
                                              sequencial_movimento_bancario, id_transacao_titulo_pagar,
                                              codigo_tipo_baixa, valor_bruto, valor_liquido, acrescimo1, acrescimo2,
                                              desconto1, desconto2, data, conta_acrescimo1, conta_acrescimo2,
                                              conta_desconto1, conta_desconto2, moeda_pagamento, valor_cotacao,
                                              valor_baixa_titulo, numero_recibo, observacao, usuario, data_criacao)
      VALUES (v_pagamento, l.sequencial_titulo_pagar, v_cheques_linha[j], l.id_transacao_titulo_pagar,
              l.codigo_tipo_baixa, v_bruto, v_parte,
              CASE WHEN v_primeira THEN coalesce(l.acrescimo1, 0) ELSE 0 END,
              CASE WHEN v_primeira THEN coalesce(l.acrescimo2, 0) ELSE 0 END,
              CASE WHEN v_primeira THEN coalesce(l.desconto1, 0) ELSE 0 END,
              CASE WHEN v_primeira THEN coalesce(l.desconto2, 0) ELSE 0 END,
              coalesce(l.data, h.data_baixa), l.conta_acrescimo1, l.conta_acrescimo2, l.conta_desconto1,
              l.conta_desconto2, l.moeda_pagamento, l.valor_cotacao, v_baixa_parte, l.numero_recibo, l.observacao,
              upper(current_user), vorna.data_servidor());
      INSERT INTO vorna_fin.transacao_pagar_efetuada (id_transacao_pagar_efetuada, id_transacao_pagamento,
                                                      sequencial_movimento_bancario, sequencial_titulo_pagar,
                                                      id_transacao_titulo_pagar, sequencial_pagamento_titulo)
      VALUES (nextval('vorna_fin.sq_transacao_pagar_efetuada'), p_id_transacao_pagamento, v_cheques_linha[j],
              l.sequencial_titulo_pagar, l.id_transacao_titulo_pagar, v_pagamento);
    END LOOP;
  END LOOP;
  DELETE FROM vorna_fin.temp_pag_cheques;
  DELETE FROM vorna_fin.temp_transacao_titulo_pagar WHERE id_transacao_pagamento = p_id_transacao_pagamento;
END;
$$;

CREATE OR REPLACE FUNCTION pkg_transacao_pagamento.liquidacao_titulos_cheques(p_id_transacao_pagamento numeric)
RETURNS void
LANGUAGE sql AS $$
  SELECT pkg_transacao_pagamento.liquidacao_titulos_cheques(p_id_transacao_pagamento, NULL, 0)
$$;

-- A write-off split into cheques that was not confirmed: its cheques go,
-- then the transaction as any other.
CREATE OR REPLACE FUNCTION pkg_transacao_pagamento.cancela_transacao_pagamento_ch(p_id_transacao_pagamento numeric)
RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  DELETE FROM vorna_fin.temp_pag_cheques;
  PERFORM pkg_transacao_pagamento.cancela_transacao_pagamento(p_id_transacao_pagamento);
END;
$$;

-- The rest of a cancelled split: the session's cheque rows, whatever the
-- transaction.
CREATE OR REPLACE FUNCTION pkg_transacao_pagamento.cancela_transacao_pag_comp(p_id_transacao_pagamento numeric)
RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  DELETE FROM vorna_fin.temp_pag_cheques;
END;
$$;
