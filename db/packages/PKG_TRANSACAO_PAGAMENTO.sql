-- VORNA_FIN.PKG_TRANSACAO_PAGAMENTO: the payment transaction of a write-off
-- and the settlement of its titles. No routine commits: the caller's one
-- transaction holds every row a write-off makes, so a failure leaves titles,
-- balances and movements as they were.
CREATE SCHEMA IF NOT EXISTS pkg_transacao_pagamento;

-- ---------------------------------------------------------------- triggers

-- A title's VALOR_PAGO is what its payment rows settled (in its currency); a
-- reversed payment has no row any more (its reversal keeps the copy). It is settled (DATA_BAIXA, the type and user of the last payment) while
-- that reaches its value, and open again when a payment goes away.
CREATE OR REPLACE FUNCTION pkg_transacao_pagamento.atualiza_baixa_titulo(p_titulo numeric) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  v_pago numeric;
  v_data date;
  v_tipo numeric;
BEGIN
  -- The sums below are read under the title's lock: two payments of one
  -- title removed or added at once each see the other's change.
  PERFORM 1 FROM vorna_fin.titulo_pagar WHERE sequencial_titulo_pagar = p_titulo FOR UPDATE;
  SELECT coalesce(sum(p.valor), 0), max(p.data) INTO v_pago, v_data
    FROM (SELECT coalesce(valor_baixa_titulo, valor_bruto) AS valor, data FROM vorna_fin.pagamento_titulo
           WHERE sequencial_titulo_pagar = p_titulo
          UNION ALL
          SELECT coalesce(valor_baixa_titulo, valor_bruto), data FROM vorna_fin.pagamento_fatura
           WHERE sequencial_titulo_pagar = p_titulo) p;
  SELECT x.codigo_tipo_baixa INTO v_tipo
    FROM (SELECT codigo_tipo_baixa, data, sequencial_pagamento_titulo AS id FROM vorna_fin.pagamento_titulo
           WHERE sequencial_titulo_pagar = p_titulo
          UNION ALL
          SELECT codigo_tipo_baixa, data, id_pagamento_fatura FROM vorna_fin.pagamento_fatura
           WHERE sequencial_titulo_pagar = p_titulo) x
   ORDER BY x.data DESC, x.id DESC LIMIT 1;
  UPDATE vorna_fin.titulo_pagar t
     SET valor_pago = nullif(v_pago, 0),
         data_baixa = CASE WHEN v_pago > 0 AND v_pago >= coalesce(t.valor, 0) THEN v_data END,
         codigo_tipo_baixa = CASE WHEN v_pago > 0 AND v_pago >= coalesce(t.valor, 0) THEN v_tipo END,
         usuario_baixa = CASE WHEN v_pago > 0 AND v_pago >= coalesce(t.valor, 0) THEN upper(current_user) END
   WHERE t.sequencial_titulo_pagar = p_titulo;
END;
$$;

CREATE OR REPLACE FUNCTION pkg_transacao_pagamento.trg_pagamento() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  IF TG_OP IN ('UPDATE', 'DELETE') THEN
    PERFORM pkg_transacao_pagamento.atualiza_baixa_titulo(OLD.sequencial_titulo_pagar);
  END IF;
  IF TG_OP IN ('INSERT', 'UPDATE') THEN
    IF TG_OP = 'INSERT' OR NEW.sequencial_titulo_pagar IS DISTINCT FROM OLD.sequencial_titulo_pagar
       OR NEW.valor_baixa_titulo IS DISTINCT FROM OLD.valor_baixa_titulo OR NEW.data IS DISTINCT FROM OLD.data THEN
      PERFORM pkg_transacao_pagamento.atualiza_baixa_titulo(NEW.sequencial_titulo_pagar);
    END IF;
  END IF;
  RETURN NULL;
END;
$$;

CREATE TRIGGER pagamento_titulo_baixa AFTER INSERT OR UPDATE OR DELETE ON vorna_fin.pagamento_titulo
  FOR EACH ROW EXECUTE FUNCTION pkg_transacao_pagamento.trg_pagamento();
CREATE TRIGGER pagamento_fatura_baixa AFTER INSERT OR UPDATE OR DELETE ON vorna_fin.pagamento_fatura
  FOR EACH ROW EXECUTE FUNCTION pkg_transacao_pagamento.trg_pagamento();

-- SALDO_CONTA follows the movements: each movement counts on its account and day.
CREATE OR REPLACE FUNCTION pkg_transacao_pagamento.soma_saldo(p_conta numeric, p_data date, p_tipo text,
                                                              p_valor numeric) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  v_credito numeric := CASE WHEN p_tipo = 'C' THEN p_valor ELSE 0 END;
  v_debito numeric := CASE WHEN p_tipo = 'C' THEN 0 ELSE p_valor END;
BEGIN
  INSERT INTO vorna_fin.saldo_conta AS s (sequencial_conta_corrente, data, valor_credito, valor_debito, saldo_dia)
  VALUES (p_conta, p_data, v_credito, v_debito, v_credito - v_debito)
  ON CONFLICT (sequencial_conta_corrente, data) DO UPDATE
     SET valor_credito = s.valor_credito + v_credito,
         valor_debito = s.valor_debito + v_debito,
         saldo_dia = s.saldo_dia + v_credito - v_debito;
END;
$$;

CREATE OR REPLACE FUNCTION pkg_transacao_pagamento.trg_movimento() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  IF TG_OP IN ('UPDATE', 'DELETE') THEN
    PERFORM pkg_transacao_pagamento.soma_saldo(OLD.sequencial_conta_corrente, OLD.data, OLD.tipo, -OLD.valor);
  END IF;
  IF TG_OP IN ('INSERT', 'UPDATE') THEN
    PERFORM pkg_transacao_pagamento.soma_saldo(NEW.sequencial_conta_corrente, NEW.data, NEW.tipo, NEW.valor);
  END IF;
  RETURN NULL;
END;
$$;

CREATE TRIGGER movimento_bancario_saldo AFTER INSERT OR UPDATE OF sequencial_conta_corrente, data, tipo, valor
  OR DELETE ON vorna_fin.movimento_bancario
  FOR EACH ROW EXECUTE FUNCTION pkg_transacao_pagamento.trg_movimento();

-- ---------------------------------------------------------------- the transaction

-- To cents, half to even (as the screens round a converted amount).
CREATE OR REPLACE FUNCTION pkg_transacao_pagamento.redonda(p_valor numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN abs(p_valor * 100 - trunc(p_valor * 100)) = 0.5 AND mod(trunc(p_valor * 100), 2) = 0
              THEN trunc(p_valor * 100) / 100
              ELSE round(p_valor, 2) END
$$;

-- The header of a new write-off, on the type's default account (the local
-- company's own default before one for every company).
CREATE OR REPLACE FUNCTION pkg_transacao_pagamento.gera_transacao_pagamento(
  p_id_transacao_pagamento numeric, p_codigo_empresa numeric, p_codigo_empresa_local numeric,
  p_data_base date, p_codigo_tipo_baixa text) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  v_tipo numeric := nullif(btrim(p_codigo_tipo_baixa), '')::numeric;
  v_conta numeric;
BEGIN
  SELECT d.sequencial_conta_corrente INTO v_conta
    FROM vorna_fin.tipo_baixa_conta_default d
   WHERE d.codigo_tipo_baixa = v_tipo
     AND (d.codigo_empresa = p_codigo_empresa_local OR d.codigo_empresa IS NULL)
   ORDER BY d.codigo_empresa NULLS LAST
   LIMIT 1;
  INSERT INTO vorna_fin.transacao_pagamento (id_transacao_pagamento, codigo_empresa, codigo_empresa_local,
                                             codigo_tipo_baixa, usuario, data, data_baixa,
                                             sequencial_conta_corrente)
  VALUES (p_id_transacao_pagamento, p_codigo_empresa, p_codigo_empresa_local, v_tipo, upper(current_user),
          vorna.data_servidor(), p_data_base, v_conta);
END;
$$;

-- Drops a write-off that was not confirmed: its work lines, and, unless
-- something was already paid under it, its stored lines and its header.
CREATE OR REPLACE FUNCTION pkg_transacao_pagamento.cancela_transacao_pagamento(p_id_transacao_pagamento numeric)
RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  DELETE FROM vorna_fin.temp_transacao_titulo_pagar WHERE id_transacao_pagamento = p_id_transacao_pagamento;
  IF NOT EXISTS (SELECT 1 FROM vorna_fin.transacao_pagar_efetuada e
                  WHERE e.id_transacao_pagamento = p_id_transacao_pagamento) THEN
    DELETE FROM vorna_fin.transacao_titulo_pagar WHERE id_transacao_pagamento = p_id_transacao_pagamento;
    DELETE FROM vorna_fin.transacao_pagamento WHERE id_transacao_pagamento = p_id_transacao_pagamento;
  END IF;
END;
$$;

-- The same for a write-off against advances: the advances taken go too.
CREATE OR REPLACE FUNCTION pkg_transacao_pagamento.cancela_transacao_pagto_adto(p_id_transacao_pagamento numeric)
RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  DELETE FROM vorna_fin.temp_pag_adiantamentos;
  PERFORM pkg_transacao_pagamento.cancela_transacao_pagamento(p_id_transacao_pagamento);
END;
$$;

-- Locks the title of a stored line and gives the part of its value (in its
-- currency) the line's gross amount settles: the whole open value when the
-- gross covers it at the line's rate, else the gross turned back at that rate.
-- A settled title, or a gross above the open value, is refused.
CREATE OR REPLACE FUNCTION pkg_transacao_pagamento.valor_baixa_titulo(p_linha vorna_fin.transacao_titulo_pagar)
RETURNS numeric
LANGUAGE plpgsql AS $$
DECLARE
  t vorna_fin.titulo_pagar%ROWTYPE;
  v_aberto numeric;
  v_cotacao numeric := coalesce(nullif(p_linha.valor_cotacao, 0), 1);
BEGIN
  SELECT * INTO t FROM vorna_fin.titulo_pagar WHERE sequencial_titulo_pagar = p_linha.sequencial_titulo_pagar
     FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Título a pagar % inexistente.', p_linha.sequencial_titulo_pagar;
  END IF;
  v_aberto := greatest(coalesce(t.valor, 0) - coalesce(t.valor_pago, 0), 0);
  IF t.data_baixa IS NOT NULL OR v_aberto = 0 THEN
    RAISE EXCEPTION 'O título % já está liquidado.', btrim(t.numero_titulo);
  END IF;
  IF pkg_transacao_pagamento.redonda(v_aberto * v_cotacao) <= p_linha.valor_bruto THEN
    IF pkg_transacao_pagamento.redonda(v_aberto * v_cotacao) < p_linha.valor_bruto THEN
      RAISE EXCEPTION 'O Valor da Baixa do Título % ultrapassa o Valor Aberto!', btrim(t.numero_titulo);
    END IF;
    RETURN v_aberto;
  END IF;
  RETURN least(pkg_transacao_pagamento.redonda(p_linha.valor_bruto / v_cotacao), v_aberto);
END;
$$;

-- Settles the stored lines of a confirmed write-off from its bank account:
-- one movement for the net total, one payment row per line, linked to the
-- transaction. The work lines go.
CREATE OR REPLACE FUNCTION pkg_transacao_pagamento.liquidacao_titulos(p_id_transacao_pagamento numeric)
RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  h vorna_fin.transacao_pagamento%ROWTYPE;
  l vorna_fin.transacao_titulo_pagar%ROWTYPE;
  v_total numeric;
  v_movimento numeric;
  v_pagamento numeric;
BEGIN
  SELECT * INTO h FROM vorna_fin.transacao_pagamento WHERE id_transacao_pagamento = p_id_transacao_pagamento;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Transação de pagamento % inexistente.', p_id_transacao_pagamento;
  END IF;
  PERFORM pkg_transacao_pagamento.confere_nao_liquidada(p_id_transacao_pagamento);
  SELECT coalesce(sum(valor_liquido), 0) INTO v_total
    FROM vorna_fin.transacao_titulo_pagar WHERE id_transacao_pagamento = p_id_transacao_pagamento;
  IF v_total > 0 THEN
    IF h.sequencial_conta_corrente IS NULL THEN
      RAISE EXCEPTION 'Conta corrente não informada na transação de pagamento %.', p_id_transacao_pagamento;
    END IF;
    v_movimento := pkg_transacao_pagamento.movimento_transacao(h, v_total, h.documento, h.nominal,
                                                               h.data_vencimento);
  END IF;
  FOR l IN SELECT * FROM vorna_fin.transacao_titulo_pagar
            WHERE id_transacao_pagamento = p_id_transacao_pagamento ORDER BY id_transacao_titulo_pagar LOOP
    v_pagamento := nextval('vorna_fin.sq_pagamento_titulo');
    INSERT INTO vorna_fin.pagamento_titulo (sequencial_pagamento_titulo, sequencial_titulo_pagar,
                                            sequencial_movimento_bancario, id_transacao_titulo_pagar,
                                            codigo_tipo_baixa, valor_bruto, valor_liquido, acrescimo1, acrescimo2,
                                            desconto1, desconto2, data, conta_acrescimo1, conta_acrescimo2,
                                            conta_desconto1, conta_desconto2, moeda_pagamento, valor_cotacao,
                                            valor_baixa_titulo, numero_recibo, observacao, usuario, data_criacao)
    VALUES (v_pagamento, l.sequencial_titulo_pagar, v_movimento, l.id_transacao_titulo_pagar,
            l.codigo_tipo_baixa, l.valor_bruto, l.valor_liquido, coalesce(l.acrescimo1, 0),
            coalesce(l.acrescimo2, 0), coalesce(l.desconto1, 0), coalesce(l.desconto2, 0),
            coalesce(l.data, h.data_baixa), l.conta_acrescimo1, l.conta_acrescimo2, l.conta_desconto1,
            l.conta_desconto2, l.moeda_pagamento, l.valor_cotacao, pkg_transacao_pagamento.valor_baixa_titulo(l),
            l.numero_recibo, l.observacao, upper(current_user), vorna.data_servidor());
    INSERT INTO vorna_fin.transacao_pagar_efetuada (id_transacao_pagar_efetuada, id_transacao_pagamento,
                                                    sequencial_movimento_bancario, sequencial_titulo_pagar,
                                                    id_transacao_titulo_pagar, sequencial_pagamento_titulo)
    VALUES (nextval('vorna_fin.sq_transacao_pagar_efetuada'), p_id_transacao_pagamento, v_movimento,
            l.sequencial_titulo_pagar, l.id_transacao_titulo_pagar, v_pagamento);
  END LOOP;
  DELETE FROM vorna_fin.temp_transacao_titulo_pagar WHERE id_transacao_pagamento = p_id_transacao_pagamento;
END;
$$;

-- Settles the stored lines against the supplier's advances taken into the
-- write-off (TEMP_PAG_ADIANTAMENTOS): a bill row per line, and per advance the
-- part of it used, which lowers the advance's open amount. No money moves.
CREATE OR REPLACE FUNCTION pkg_transacao_pagamento.liquidacao_titulo_adiantamento(p_id_transacao_pagamento numeric)
RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  h vorna_fin.transacao_pagamento%ROWTYPE;
  l vorna_fin.transacao_titulo_pagar%ROWTYPE;
  a record;
  v_fatura numeric;
  v_adiantado numeric;
  v_linhas numeric;
BEGIN
  SELECT * INTO h FROM vorna_fin.transacao_pagamento WHERE id_transacao_pagamento = p_id_transacao_pagamento;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Transação de pagamento % inexistente.', p_id_transacao_pagamento;
  END IF;
  SELECT coalesce(sum(valor), 0) INTO v_adiantado FROM vorna_fin.temp_pag_adiantamentos;
  SELECT coalesce(sum(valor_liquido), 0) INTO v_linhas
    FROM vorna_fin.transacao_titulo_pagar WHERE id_transacao_pagamento = p_id_transacao_pagamento;
  IF v_adiantado <> v_linhas THEN
    RAISE EXCEPTION 'O valor dos adiantamentos (%) difere do valor líquido dos títulos (%).', v_adiantado, v_linhas;
  END IF;
  FOR a IN SELECT x.sequencial_titulo_adiantamento, sum(x.valor) AS valor
             FROM vorna_fin.temp_pag_adiantamentos x GROUP BY x.sequencial_titulo_adiantamento LOOP
    IF a.valor > (SELECT coalesce(t.valor, 0) - pkg_titulo_pagar.valorcompensacaoadiantamento(t.sequencial_titulo_pagar)
                    FROM vorna_fin.titulo_pagar t WHERE t.sequencial_titulo_pagar = a.sequencial_titulo_adiantamento
                     FOR UPDATE) THEN
      RAISE EXCEPTION 'O adiantamento % não tem saldo para esta baixa.', a.sequencial_titulo_adiantamento;
    END IF;
  END LOOP;
  FOR l IN SELECT * FROM vorna_fin.transacao_titulo_pagar
            WHERE id_transacao_pagamento = p_id_transacao_pagamento ORDER BY id_transacao_titulo_pagar LOOP
    v_fatura := nextval('vorna_fin.sq_pagamento_titulo');
    INSERT INTO vorna_fin.pagamento_fatura (id_pagamento_fatura, sequencial_titulo_pagar, codigo_tipo_baixa,
                                            valor_bruto, valor_liquido, acrescimo1, acrescimo2, desconto1,
                                            desconto2, data, conta_acrescimo1, conta_acrescimo2, conta_desconto1,
                                            conta_desconto2, valor_baixa_titulo, numero_recibo, observacao)
    VALUES (v_fatura, l.sequencial_titulo_pagar, l.codigo_tipo_baixa, l.valor_bruto, l.valor_liquido,
            coalesce(l.acrescimo1, 0), coalesce(l.acrescimo2, 0), coalesce(l.desconto1, 0),
            coalesce(l.desconto2, 0), coalesce(l.data, h.data_baixa), l.conta_acrescimo1, l.conta_acrescimo2,
            l.conta_desconto1, l.conta_desconto2, pkg_transacao_pagamento.valor_baixa_titulo(l), l.numero_recibo,
            l.observacao);
    INSERT INTO vorna_fin.transacao_pagar_efetuada (id_transacao_pagar_efetuada, id_transacao_pagamento,
                                                    sequencial_titulo_pagar, id_transacao_titulo_pagar,
                                                    id_pagamento_fatura)
    VALUES (nextval('vorna_fin.sq_transacao_pagar_efetuada'), p_id_transacao_pagamento, l.sequencial_titulo_pagar,
            l.id_transacao_titulo_pagar, v_fatura);
    INSERT INTO vorna_fin.compensacao_adiantamento (id_compensacao_adiantamento, id_transacao_pagamento,
                                                    sequencial_titulo_pagar, sequencial_titulo_adiantamento,
                                                    id_pagamento_fatura, valor, data)
    SELECT nextval('vorna_fin.sq_compensacao_adiantamento'), p_id_transacao_pagamento, l.sequencial_titulo_pagar,
           x.sequencial_titulo_adiantamento, v_fatura, x.valor, coalesce(l.data, h.data_baixa)
      FROM vorna_fin.temp_pag_adiantamentos x
     WHERE x.sequencial_titulo_pagar = l.sequencial_titulo_pagar;
  END LOOP;
  DELETE FROM vorna_fin.temp_pag_adiantamentos;
  DELETE FROM vorna_fin.temp_transacao_titulo_pagar WHERE id_transacao_pagamento = p_id_transacao_pagamento;
END;
$$;

-- Settles the stored lines of a write-off that moves no money (a
-- cancellation, a payment with received cheques): a bill row per line,
-- linked to the transaction. The work lines go.
CREATE OR REPLACE FUNCTION pkg_transacao_pagamento.liquidacao_cancelamento(p_id_transacao_pagamento numeric)
RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  h vorna_fin.transacao_pagamento%ROWTYPE;
  l vorna_fin.transacao_titulo_pagar%ROWTYPE;
  v_fatura numeric;
BEGIN
  SELECT * INTO h FROM vorna_fin.transacao_pagamento WHERE id_transacao_pagamento = p_id_transacao_pagamento;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Transação de pagamento % inexistente.', p_id_transacao_pagamento;
  END IF;
  FOR l IN SELECT * FROM vorna_fin.transacao_titulo_pagar
            WHERE id_transacao_pagamento = p_id_transacao_pagamento ORDER BY id_transacao_titulo_pagar LOOP
    v_fatura := nextval('vorna_fin.sq_pagamento_titulo');
    INSERT INTO vorna_fin.pagamento_fatura (id_pagamento_fatura, sequencial_titulo_pagar, codigo_tipo_baixa,
                                            valor_bruto, valor_liquido, acrescimo1, acrescimo2, desconto1,
                                            desconto2, data, conta_acrescimo1, conta_acrescimo2, conta_desconto1,
                                            conta_desconto2, valor_baixa_titulo, numero_recibo, observacao,
                                            usuario, data_criacao)
    VALUES (v_fatura, l.sequencial_titulo_pagar, l.codigo_tipo_baixa, l.valor_bruto, l.valor_liquido,
            coalesce(l.acrescimo1, 0), coalesce(l.acrescimo2, 0), coalesce(l.desconto1, 0),
            coalesce(l.desconto2, 0), coalesce(l.data, h.data_baixa), l.conta_acrescimo1, l.conta_acrescimo2,
            l.conta_desconto1, l.conta_desconto2, pkg_transacao_pagamento.valor_baixa_titulo(l), l.numero_recibo,
            l.observacao, upper(current_user), vorna.data_servidor());
    INSERT INTO vorna_fin.transacao_pagar_efetuada (id_transacao_pagar_efetuada, id_transacao_pagamento,
                                                    sequencial_titulo_pagar, id_transacao_titulo_pagar,
                                                    id_pagamento_fatura)
    VALUES (nextval('vorna_fin.sq_transacao_pagar_efetuada'), p_id_transacao_pagamento, l.sequencial_titulo_pagar,
            l.id_transacao_titulo_pagar, v_fatura);
  END LOOP;
  DELETE FROM vorna_fin.temp_transacao_titulo_pagar WHERE id_transacao_pagamento = p_id_transacao_pagamento;
END;
$$;
