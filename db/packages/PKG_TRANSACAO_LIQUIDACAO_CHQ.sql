-- VORNA_FIN.PKG_TRANSACAO_LIQUIDACAO_CHQ: received cheques that pay a
-- write-off. Key list 10 holds the payment transaction, key list 2 the
-- cheques. No routine commits: the caller does.
CREATE SCHEMA IF NOT EXISTS pkg_transacao_liquidacao_chq;

-- The liquidation header and its cheques with their open values on the
-- date. Every cheque must be open, of the company (0 = any) and of the
-- local company.
CREATE OR REPLACE FUNCTION pkg_transacao_liquidacao_chq.gera_transacao_liquidacao_chq(
  p_id_transacao_liquidacao_cheque numeric, p_codigo_empresa numeric, p_codigo_empresa_local numeric,
  p_data_base date)
RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  v_pagamento numeric;
  v_quantos integer;
  c record;
BEGIN
  SELECT min(numero), count(DISTINCT numero) INTO v_pagamento, v_quantos
    FROM vorna.clausula_in WHERE chave = 10 AND numero IS NOT NULL;
  IF v_quantos <> 1 THEN
    RAISE EXCEPTION 'Transação de pagamento não informada para a liquidação dos cheques.';
  END IF;
  IF NOT EXISTS (SELECT 1 FROM vorna.clausula_in WHERE chave = 2 AND numero IS NOT NULL) THEN
    RAISE EXCEPTION 'Nenhum cheque informado para a liquidação.';
  END IF;
  INSERT INTO vorna_fin.transacao_liquidacao_cheque (id_transacao_liquidacao_cheque, id_transacao_pagamento,
         codigo_empresa, codigo_empresa_local, data_base, situacao, usuario, data_criacao)
  VALUES (p_id_transacao_liquidacao_cheque, v_pagamento, coalesce(p_codigo_empresa, 0), p_codigo_empresa_local,
          p_data_base, 'A', upper(current_user), vorna.data_servidor());
  PERFORM 1 FROM vorna_fin.cheque_pre ch
    WHERE ch.sequencial_cheque_pre IN (SELECT numero FROM vorna.clausula_in WHERE chave = 2)
    ORDER BY ch.sequencial_cheque_pre FOR UPDATE;
  FOR c IN SELECT DISTINCT k.numero AS chave, ch.sequencial_cheque_pre, ch.codigo_empresa,
                  ch.codigo_empresa_local, ch.data_baixa
             FROM vorna.clausula_in k
             LEFT JOIN vorna_fin.cheque_pre ch ON ch.sequencial_cheque_pre = k.numero
            WHERE k.chave = 2 AND k.numero IS NOT NULL
            ORDER BY k.numero LOOP
    IF c.sequencial_cheque_pre IS NULL THEN
      RAISE EXCEPTION 'Cheque % inexistente.', c.chave;
    END IF;
    IF c.data_baixa IS NOT NULL OR pkg_cheque_pre.valor_aberto(c.chave, p_data_base) <= 0 THEN
      RAISE EXCEPTION 'Cheque % já foi liquidado.', c.chave;
    END IF;
    IF (coalesce(p_codigo_empresa, 0) <> 0 AND c.codigo_empresa <> p_codigo_empresa)
       OR c.codigo_empresa_local <> p_codigo_empresa_local THEN
      RAISE EXCEPTION 'Cheque % não pertence à empresa da liquidação.', c.chave;
    END IF;
    INSERT INTO vorna_fin.transacao_cheque_liquidado (id_transacao_liquidacao_cheque, sequencial_cheque_pre,
           valor_aberto, valor_atualizado)
    VALUES (p_id_transacao_liquidacao_cheque, c.chave, pkg_cheque_pre.valor_aberto(c.chave, p_data_base),
            pkg_cheque_pre.valor_atualizado(c.chave, p_data_base));
  END LOOP;
END;
$$;

-- The write-off type row of the liquidation: its value must be the updated
-- value of its cheques to the cent.
CREATE OR REPLACE FUNCTION pkg_transacao_liquidacao_chq.gera_transacao_tipo_baixa_chq(
  p_id_transacao_tipo_baixa numeric, p_id_transacao_liquidacao numeric, p_codigo_tipo_baixa numeric,
  p_valor numeric, p_valor_troco_cheque numeric)
RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  v_total numeric;
BEGIN
  IF NOT EXISTS (SELECT 1 FROM vorna_fin.transacao_liquidacao_cheque
                  WHERE id_transacao_liquidacao_cheque = p_id_transacao_liquidacao AND situacao = 'A') THEN
    RAISE EXCEPTION 'Liquidação de cheques % inexistente.', p_id_transacao_liquidacao;
  END IF;
  SELECT coalesce(sum(valor_atualizado), 0) INTO v_total FROM vorna_fin.transacao_cheque_liquidado
   WHERE id_transacao_liquidacao_cheque = p_id_transacao_liquidacao;
  IF round(coalesce(p_valor, 0), 2) <> round(v_total, 2) THEN
    RAISE EXCEPTION 'O valor % não confere com o total % dos cheques da liquidação.', p_valor, v_total;
  END IF;
  INSERT INTO vorna_fin.transacao_tipo_baixa_cheque (id_transacao_tipo_baixa, id_transacao_liquidacao_cheque,
         codigo_tipo_baixa, valor, valor_troco_cheque)
  VALUES (p_id_transacao_tipo_baixa, p_id_transacao_liquidacao, p_codigo_tipo_baixa, round(p_valor, 2),
          coalesce(p_valor_troco_cheque, 0));
END;
$$;

-- Settles every cheque of the liquidation by its open value, on its date,
-- with the write-off type of the liquidation, and records the payment
-- transaction's receipt by them.
CREATE OR REPLACE FUNCTION pkg_transacao_liquidacao_chq.liquidacao_cheques(p_id_transacao_liquidacao numeric)
RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  h vorna_fin.transacao_liquidacao_cheque%ROWTYPE;
  v_tipo numeric;
  v_recebimento numeric;
BEGIN
  SELECT * INTO h FROM vorna_fin.transacao_liquidacao_cheque
   WHERE id_transacao_liquidacao_cheque = p_id_transacao_liquidacao FOR UPDATE;
  IF NOT FOUND OR h.situacao <> 'A' THEN
    RAISE EXCEPTION 'Liquidação de cheques % inexistente ou já liquidada.', p_id_transacao_liquidacao;
  END IF;
  SELECT codigo_tipo_baixa INTO v_tipo FROM vorna_fin.transacao_tipo_baixa_cheque
   WHERE id_transacao_liquidacao_cheque = p_id_transacao_liquidacao;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Liquidação de cheques % sem tipo de baixa.', p_id_transacao_liquidacao;
  END IF;
  UPDATE vorna_fin.cheque_pre c
     SET valor_baixado = coalesce(c.valor_baixado, 0) + l.valor_aberto, data_baixa = h.data_base,
         codigo_tipo_baixa = v_tipo
    FROM vorna_fin.transacao_cheque_liquidado l
   WHERE l.id_transacao_liquidacao_cheque = p_id_transacao_liquidacao
     AND c.sequencial_cheque_pre = l.sequencial_cheque_pre;
  -- the payment transaction's receipt by these cheques
  v_recebimento := nextval('vorna_fin.sq_transacao_pagar_cheques');
  INSERT INTO vorna_fin.transacao_pagar_cheques (id_recebimento_cheque_fatura, id_transacao_pagamento, valor)
  SELECT v_recebimento, h.id_transacao_pagamento, b.valor FROM vorna_fin.transacao_tipo_baixa_cheque b
   WHERE b.id_transacao_liquidacao_cheque = p_id_transacao_liquidacao;
  INSERT INTO vorna_fin.transacao_baixaefetuada_cheque (id_transacao_tipo_baixa_cheque, id_recebimento_cheque_fatura)
  SELECT b.id_transacao_tipo_baixa, v_recebimento FROM vorna_fin.transacao_tipo_baixa_cheque b
   WHERE b.id_transacao_liquidacao_cheque = p_id_transacao_liquidacao;
  UPDATE vorna_fin.transacao_liquidacao_cheque SET situacao = 'L'
   WHERE id_transacao_liquidacao_cheque = p_id_transacao_liquidacao;
END;
$$;

-- Undoes a liquidation in any state: settled cheques are open again by what
-- it settled, then its rows and its receipt go. An unknown key (0 when none was generated)
-- does nothing.
CREATE OR REPLACE FUNCTION pkg_transacao_liquidacao_chq.cancel_transacaoliquidacao_chq(p_id_transacao_liquidacao numeric)
RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  -- The cheques' settled amounts are taken back once: a concurrent call waits
  -- here and then finds the liquidation gone.
  PERFORM 1 FROM vorna_fin.transacao_liquidacao_cheque WHERE id_transacao_liquidacao_cheque = p_id_transacao_liquidacao
     FOR UPDATE;
  UPDATE vorna_fin.cheque_pre c
     SET valor_baixado = greatest(coalesce(c.valor_baixado, 0) - l.valor_aberto, 0), data_baixa = NULL,
         codigo_tipo_baixa = NULL
    FROM vorna_fin.transacao_cheque_liquidado l
    JOIN vorna_fin.transacao_liquidacao_cheque h USING (id_transacao_liquidacao_cheque)
   WHERE l.id_transacao_liquidacao_cheque = p_id_transacao_liquidacao AND h.situacao = 'L'
     AND c.sequencial_cheque_pre = l.sequencial_cheque_pre;
  DELETE FROM vorna_fin.transacao_pagar_cheques r
   WHERE r.id_recebimento_cheque_fatura IN (
         SELECT e.id_recebimento_cheque_fatura FROM vorna_fin.transacao_baixaefetuada_cheque e
           JOIN vorna_fin.transacao_tipo_baixa_cheque b ON b.id_transacao_tipo_baixa = e.id_transacao_tipo_baixa_cheque
          WHERE b.id_transacao_liquidacao_cheque = p_id_transacao_liquidacao);
  DELETE FROM vorna_fin.transacao_liquidacao_cheque WHERE id_transacao_liquidacao_cheque = p_id_transacao_liquidacao;
END;
$$;
