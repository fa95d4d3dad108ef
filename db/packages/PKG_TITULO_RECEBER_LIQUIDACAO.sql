-- How a receivable title follows its receipts: the receipt bills and the
-- bank receipts together. The title is settled while the gross amounts of
-- its receipts reach its value, or once a cancellation (a write-off type
-- of TIPO 'N') was recorded, whatever its amount; then DATA_BAIXA is the last receipt's date,
-- CODIGO_TIPO_BAIXA its write-off type and USUARIO_BAIXA its user.
-- VALOR_RECEBIDO is what was received (the net amounts). Removing receipts
-- (an undo) reopens the title.
CREATE SCHEMA IF NOT EXISTS pkg_titulo_receber;

-- The receipts of a title up to a date (all without one).
CREATE OR REPLACE FUNCTION pkg_titulo_receber.recebimentos(p_sequencial numeric, p_data timestamp DEFAULT NULL)
RETURNS TABLE (data date, valor_bruto numeric, valor_liquido numeric, codigo_tipo_baixa numeric, usuario text)
LANGUAGE sql STABLE AS $$
  SELECT b.data, coalesce(b.valor_bruto, 0), coalesce(b.valor_liquido, 0), b.codigo_tipo_baixa, b.usuario::text
    FROM vorna_fin.recebimento_fatura b
   WHERE b.sequencial_titulo_receber = p_sequencial AND (p_data IS NULL OR b.data <= p_data)
  UNION ALL
  SELECT r.data, coalesce(r.valor_bruto, 0), coalesce(r.valor_liquido, 0), r.codigo_tipo_baixa, r.usuario::text
    FROM vorna_fin.recebimento_titulo r
   WHERE r.sequencial_titulo_receber = p_sequencial AND (p_data IS NULL OR r.data <= p_data)
  UNION ALL
  SELECT r.data, coalesce(r.valor_bruto, 0), coalesce(r.valor_liquido, 0), r.codigo_tipo_baixa, r.usuario::text
    FROM vorna_fin.recebimento_titulo_cheque r
   WHERE r.sequencial_titulo_receber = p_sequencial AND (p_data IS NULL OR r.data <= p_data)
$$;

CREATE OR REPLACE FUNCTION pkg_titulo_receber.atualiza_baixa(p_sequencial numeric) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  v_bruto numeric;
  v_liquido numeric;
  v_ultimo record;
  v_cancelado boolean;
  v_liquidado boolean;
BEGIN
  -- summed under the title's lock: receipts of one title added or removed at
  -- once each see the other's
  PERFORM 1 FROM vorna_fin.titulo_receber WHERE sequencial_titulo_receber = p_sequencial FOR UPDATE;
  SELECT coalesce(sum(r.valor_bruto), 0), coalesce(sum(r.valor_liquido), 0) INTO v_bruto, v_liquido
    FROM pkg_titulo_receber.recebimentos(p_sequencial) r;
  SELECT r.* INTO v_ultimo FROM pkg_titulo_receber.recebimentos(p_sequencial) r
   ORDER BY r.data DESC NULLS LAST LIMIT 1;
  SELECT EXISTS (SELECT 1 FROM pkg_titulo_receber.recebimentos(p_sequencial) r
                   JOIN vorna_fin.tipo_baixa b ON b.codigo_tipo_baixa = r.codigo_tipo_baixa
                  WHERE b.tipo = 'N') INTO v_cancelado;
  SELECT v_cancelado OR (v_bruto > 0 AND v_bruto >= coalesce(t.valor, 0)) INTO v_liquidado
    FROM vorna_fin.titulo_receber t WHERE t.sequencial_titulo_receber = p_sequencial;
  UPDATE vorna_fin.titulo_receber t
     SET data_baixa = CASE WHEN v_liquidado THEN v_ultimo.data END,
         valor_recebido = v_liquido,
         codigo_tipo_baixa = CASE WHEN v_liquidado THEN v_ultimo.codigo_tipo_baixa END,
         usuario_baixa = CASE WHEN v_liquidado THEN v_ultimo.usuario END
   WHERE t.sequencial_titulo_receber = p_sequencial;
END;
$$;

-- A receipt removed (a settlement undone, a title taken out of its bank
-- credit, a cheque or a conversion cancelled) stays in the title's history
-- of cancelled write-offs: its date and gross amount, who removed it and when.
CREATE OR REPLACE FUNCTION pkg_titulo_receber.registra_cancelamento_baixa(p_sequencial numeric, p_data date,
                                                                          p_valor numeric) RETURNS void
LANGUAGE sql AS $$
  INSERT INTO vorna_fin.historico_cancelamento_liquida (tipo, id_documento, data, usuario, valor, data_criacao)
  VALUES ('R', p_sequencial, p_data, upper(session_user), p_valor, vorna.data_servidor());
$$;

-- A receipt added or changed may not take its title past its value: the
-- gross amounts of all its receipts, summed under the title's lock (taken
-- by atualiza_baixa), are at most the title's value. A receipt of nothing
-- (a total return) is let through.
CREATE OR REPLACE FUNCTION pkg_titulo_receber.confere_valor_recebido(p_sequencial numeric, p_bruto numeric)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  v_bruto numeric;
  v_valor numeric;
  v_numero text;
BEGIN
  IF coalesce(p_bruto, 0) <= 0 THEN
    RETURN;
  END IF;
  SELECT coalesce(t.valor, 0), btrim(t.numero_titulo) INTO v_valor, v_numero
    FROM vorna_fin.titulo_receber t WHERE t.sequencial_titulo_receber = p_sequencial FOR UPDATE;
  SELECT coalesce(sum(r.valor_bruto), 0) INTO v_bruto FROM pkg_titulo_receber.recebimentos(p_sequencial) r;
  IF v_bruto > v_valor THEN
    RAISE EXCEPTION 'O título % não pode ser recebido além do seu valor: recebido % de %.',
      v_numero, translate(to_char(v_bruto, 'FM999,999,999,990.00'), ',.', '.,'),
      translate(to_char(v_valor, 'FM999,999,999,990.00'), ',.', '.,')
      USING ERRCODE = 'P0001';
  END IF;
END;
$$;

CREATE OR REPLACE FUNCTION pkg_titulo_receber.trg_recebimento_titulo() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  IF TG_OP = 'DELETE' THEN
    PERFORM pkg_titulo_receber.registra_cancelamento_baixa(OLD.sequencial_titulo_receber, OLD.data, OLD.valor_bruto);
  END IF;
  IF TG_OP IN ('UPDATE', 'DELETE') THEN
    PERFORM pkg_titulo_receber.atualiza_baixa(OLD.sequencial_titulo_receber);
  END IF;
  IF TG_OP IN ('UPDATE', 'INSERT')
     AND (TG_OP = 'INSERT' OR NEW.sequencial_titulo_receber IS DISTINCT FROM OLD.sequencial_titulo_receber) THEN
    PERFORM pkg_titulo_receber.atualiza_baixa(NEW.sequencial_titulo_receber);
  END IF;
  IF TG_OP = 'INSERT' OR (TG_OP = 'UPDATE' AND (NEW.sequencial_titulo_receber IS DISTINCT FROM OLD.sequencial_titulo_receber
                                                OR NEW.valor_bruto > OLD.valor_bruto)) THEN
    PERFORM pkg_titulo_receber.confere_valor_recebido(NEW.sequencial_titulo_receber, NEW.valor_bruto);
  END IF;
  RETURN NULL;
END;
$$;
CREATE TRIGGER recebimento_titulo_baixa AFTER INSERT OR UPDATE OR DELETE ON vorna_fin.recebimento_titulo
  FOR EACH ROW EXECUTE FUNCTION pkg_titulo_receber.trg_recebimento_titulo();
CREATE TRIGGER recebimento_titulo_cheque_baixa AFTER INSERT OR UPDATE OR DELETE ON vorna_fin.recebimento_titulo_cheque
  FOR EACH ROW EXECUTE FUNCTION pkg_titulo_receber.trg_recebimento_titulo();

-- VORNA_FIN.DESCRICAO_TITULO_RECEBER: who owes a receivable title, as the
-- settled list shows it (the client's name).
CREATE OR REPLACE FUNCTION vorna_fin.descricao_titulo_receber(p_sequencial numeric) RETURNS text
LANGUAGE sql STABLE AS $$
  SELECT c.razao_social::text FROM vorna_fin.titulo_receber t
    JOIN vorna_fin.cliente c ON c.codigo_cliente = t.codigo_cliente
   WHERE t.sequencial_titulo_receber = p_sequencial
$$;

-- VORNA_FIN.PKG_CHEQUE_PRE.EXCLUIR: removes a received cheque with the
-- receipts of the titles it paid (their links first); a receipt also paid by
-- another cheque loses only this cheque's link. The titles reopen as their
-- receipts go.
CREATE SCHEMA IF NOT EXISTS pkg_cheque_pre;
CREATE OR REPLACE FUNCTION pkg_cheque_pre.excluir(p_sequencial_cheque_pre numeric) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  v_recebimentos numeric[];
BEGIN
  PERFORM 1 FROM vorna_fin.cheque_pre WHERE sequencial_cheque_pre = p_sequencial_cheque_pre FOR UPDATE;
  SELECT array_agg(DISTINCT id_recebimento_titulo_cheque) INTO v_recebimentos
    FROM vorna_fin.link_recebimento_cheque WHERE sequencial_cheque_pre = p_sequencial_cheque_pre;
  DELETE FROM vorna_fin.link_recebimento_cheque WHERE sequencial_cheque_pre = p_sequencial_cheque_pre;
  DELETE FROM vorna_fin.recebimento_titulo_cheque r
   WHERE r.id_recebimento_titulo_cheque = ANY(coalesce(v_recebimentos, '{}'))
     AND NOT EXISTS (SELECT 1 FROM vorna_fin.link_recebimento_cheque l
                      WHERE l.id_recebimento_titulo_cheque = r.id_recebimento_titulo_cheque);
  DELETE FROM vorna_fin.cheque_pre WHERE sequencial_cheque_pre = p_sequencial_cheque_pre;
END;
$$;

-- Settles the origin titles of a conversion: one receipt bill per work row
-- of the session with the conversion write-off type and the row's amounts.
CREATE OR REPLACE FUNCTION pkg_titulo_receber.registra_conversao(p_conversao numeric, p_tipo_baixa numeric)
RETURNS void LANGUAGE sql AS $$
  INSERT INTO vorna_fin.recebimento_fatura (sequencial_titulo_receber, codigo_tipo_baixa, valor_bruto, valor_liquido,
         acrescimo1, acrescimo2, desconto1, desconto2, data, conta_acrescimo1, conta_acrescimo2, conta_desconto1,
         conta_desconto2, observacao, sequencial_conversao, data_criacao)
  SELECT w.sequencial_titulo_receber, p_tipo_baixa, coalesce(w.valor_bruto, 0), coalesce(w.valor_liquido, 0),
         coalesce(w.acrescimo1, 0), coalesce(w.acrescimo2, 0), coalesce(w.desconto1, 0), coalesce(w.desconto2, 0),
         w.data, coalesce(w.conta_acrescimo1, 0), coalesce(w.conta_acrescimo2, 0), coalesce(w.conta_desconto1, 0),
         coalesce(w.conta_desconto2, 0), w.observacao, p_conversao, vorna.data_servidor()
    FROM vorna_fin.work_recebimento w
   WHERE w.sequencial_titulo_receber IN (SELECT i.sequencial_titulo_origem FROM vorna_fin.item_conversao_receber i
                                          WHERE i.sequencial_conversao = p_conversao);
$$;

-- Undoes a conversion: its new titles go (refused when one was received or
-- has a slip), the origins' receipt bills of the conversion go, so they
-- reopen, and the conversion with its items.
CREATE OR REPLACE FUNCTION pkg_titulo_receber.desfaz_conversao(p_conversao numeric) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  v_titulo text;
BEGIN
  PERFORM 1 FROM vorna_fin.conversao_titulo_receber WHERE sequencial_conversao = p_conversao FOR UPDATE;
  SELECT string_agg(btrim(t.numero_titulo), ', ' ORDER BY t.numero_titulo) INTO v_titulo
    FROM vorna_fin.titulo_receber t
   WHERE t.sequencial_titulo_receber IN (SELECT i.sequencial_titulo_destino FROM vorna_fin.item_conversao_receber i
                                          WHERE i.sequencial_conversao = p_conversao)
     AND (t.data_baixa IS NOT NULL OR coalesce(t.valor_recebido, 0) <> 0
          OR coalesce(btrim(t.numero_titulo_banco), '.') NOT IN ('', '.')
          OR EXISTS (SELECT 1 FROM vorna_fin.titulo_receber_boleto b
                      WHERE b.sequencial_titulo_receber = t.sequencial_titulo_receber));
  IF v_titulo IS NOT NULL THEN
    RAISE EXCEPTION 'A conversão não pode ser cancelada: o(s) título(s) % já foi(ram) recebido(s) ou tem boleto.', v_titulo;
  END IF;
  DELETE FROM vorna_fin.recebimento_fatura WHERE sequencial_conversao = p_conversao;
  DELETE FROM vorna_fin.titulo_receber
   WHERE sequencial_titulo_receber IN (SELECT i.sequencial_titulo_destino FROM vorna_fin.item_conversao_receber i
                                        WHERE i.sequencial_conversao = p_conversao);
  DELETE FROM vorna_fin.item_conversao_receber WHERE sequencial_conversao = p_conversao;
  DELETE FROM vorna_fin.conversao_titulo_receber WHERE sequencial_conversao = p_conversao;
END;
$$;
