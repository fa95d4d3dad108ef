-- Offset of payable titles against the same party's receivable titles
-- (encontro de contas); a receivable title's receipt bills settle it.
-- No routine commits: the write-off's one transaction holds the offset.
CREATE SCHEMA IF NOT EXISTS pkg_titulo_pagar;
CREATE SCHEMA IF NOT EXISTS pkg_titulo_receber;

CREATE OR REPLACE FUNCTION pkg_titulo_receber.trg_recebimento() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  -- the title's settlement follows all its receipts (PKG_TITULO_RECEBER_LIQUIDACAO);
  -- a removed receipt is kept in its history of cancelled write-offs
  IF TG_OP = 'DELETE' THEN
    PERFORM pkg_titulo_receber.registra_cancelamento_baixa(OLD.sequencial_titulo_receber, OLD.data, OLD.valor_bruto);
  END IF;
  IF TG_OP IN ('UPDATE', 'DELETE') THEN
    PERFORM pkg_titulo_receber.atualiza_baixa(OLD.sequencial_titulo_receber);
  END IF;
  IF TG_OP = 'INSERT' OR (TG_OP = 'UPDATE' AND NEW.sequencial_titulo_receber IS DISTINCT FROM OLD.sequencial_titulo_receber) THEN
    PERFORM pkg_titulo_receber.atualiza_baixa(NEW.sequencial_titulo_receber);
  END IF;
  IF TG_OP = 'INSERT' OR (TG_OP = 'UPDATE' AND (NEW.sequencial_titulo_receber IS DISTINCT FROM OLD.sequencial_titulo_receber
                                                OR NEW.valor_bruto > OLD.valor_bruto)) THEN
    PERFORM pkg_titulo_receber.confere_valor_recebido(NEW.sequencial_titulo_receber, NEW.valor_bruto);
  END IF;
  RETURN NULL;
END;
$$;
CREATE TRIGGER recebimento_fatura_baixa AFTER INSERT OR UPDATE OR DELETE ON vorna_fin.recebimento_fatura
  FOR EACH ROW EXECUTE FUNCTION pkg_titulo_receber.trg_recebimento();

-- p_operacao 'I': offsets the work lines of the payable titles of key list 10
-- (the session's write-off in progress) against the receivable titles of key
-- list 7, for the smaller of the two totals (the lines' net amounts, the
-- receivables' open values). The payable lines are paid in their order, each
-- by a bill linked to the payment transaction; the receivable titles are
-- consumed by due date, each by a receipt bill of one liquidation transaction
-- linked to the payment transaction. A line the offset pays whole leaves the
-- work lines; a line paid in part keeps the rest of its gross, with its
-- additions and discounts, for the payment that follows.
CREATE OR REPLACE FUNCTION pkg_titulo_pagar.titulopagarencontrocontas(p_operacao text, p_codigo_empresa_local numeric)
RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  h vorna_fin.transacao_pagamento%ROWTYPE;
  l record;
  r record;
  v_transacoes integer;
  v_transacao numeric;
  v_pagar numeric;
  v_receber numeric;
  v_total numeric;
  v_resta numeric;
  v_parte numeric;
  v_aberto numeric;
  v_baixa numeric;
  v_cotacao numeric;
  v_fatura numeric;
  v_liquidacao numeric;
  v_linha numeric;
  v_recebimento numeric;
  v_data date;
BEGIN
  IF p_operacao IS DISTINCT FROM 'I' THEN
    RAISE EXCEPTION 'Operação de encontro de contas desconhecida: %.', p_operacao;
  END IF;
  SELECT count(DISTINCT w.id_transacao_pagamento), min(w.id_transacao_pagamento) INTO v_transacoes, v_transacao
    FROM vorna_fin.temp_transacao_titulo_pagar w
   WHERE w.sequencial_titulo_pagar IN (SELECT c.numero FROM vorna.clausula_in c WHERE c.chave = 10);
  IF v_transacoes = 0 THEN
    RAISE EXCEPTION 'Nenhum título a pagar informado para o encontro de contas.';
  ELSIF v_transacoes > 1 THEN
    RAISE EXCEPTION 'Os títulos a pagar do encontro de contas pertencem a mais de uma liquidação.';
  END IF;
  SELECT * INTO h FROM vorna_fin.transacao_pagamento WHERE id_transacao_pagamento = v_transacao;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Transação de pagamento % inexistente.', v_transacao;
  END IF;
  v_data := coalesce(h.data_baixa, current_date);
  PERFORM 1 FROM vorna_fin.titulo_receber t
    WHERE t.sequencial_titulo_receber IN (SELECT c.numero FROM vorna.clausula_in c WHERE c.chave = 7) FOR UPDATE;
  SELECT coalesce(sum(pkg_titulo_receber.valor_aberto(t.sequencial_titulo_receber)), 0) INTO v_receber
    FROM vorna_fin.titulo_receber t
   WHERE t.sequencial_titulo_receber IN (SELECT c.numero FROM vorna.clausula_in c WHERE c.chave = 7);
  SELECT coalesce(sum(w.valor_liquido), 0) INTO v_pagar
    FROM vorna_fin.temp_transacao_titulo_pagar w
   WHERE w.id_transacao_pagamento = v_transacao
     AND w.sequencial_titulo_pagar IN (SELECT c.numero FROM vorna.clausula_in c WHERE c.chave = 10);
  v_total := least(v_pagar, v_receber);
  IF v_total <= 0 THEN
    RETURN;
  END IF;

  v_liquidacao := nextval('vorna_fin.sq_transacao_liquidacao');
  INSERT INTO vorna_fin.transacao_liquidacao (id_transacao_liquidacao, codigo_empresa, data, usuario, data_criacao)
  VALUES (v_liquidacao, p_codigo_empresa_local, v_data, upper(current_user), vorna.data_servidor());
  INSERT INTO vorna_fin.transacao_receber_pagar (id_transacao_receber_pagar, id_transacao_pagamento,
                                                 id_transacao_liquidacao, valor)
  VALUES (nextval('vorna_fin.sq_transacao_receber_pagar'), v_transacao, v_liquidacao, v_total);

  -- The payable side.
  v_resta := v_total;
  FOR l IN SELECT w.* FROM vorna_fin.temp_transacao_titulo_pagar w
            WHERE w.id_transacao_pagamento = v_transacao
              AND w.sequencial_titulo_pagar IN (SELECT c.numero FROM vorna.clausula_in c WHERE c.chave = 10)
              AND coalesce(w.valor_liquido, 0) > 0
            ORDER BY w.id_transacao_titulo_pagar LOOP
    EXIT WHEN v_resta <= 0;
    v_parte := least(l.valor_liquido, v_resta);
    SELECT greatest(coalesce(t.valor, 0) - coalesce(t.valor_pago, 0), 0) INTO v_aberto
      FROM vorna_fin.titulo_pagar t WHERE t.sequencial_titulo_pagar = l.sequencial_titulo_pagar FOR UPDATE;
    v_cotacao := coalesce(nullif(l.valor_cotacao, 0), 1);
    -- The part of the title's value the offset settles: what the line's
    -- gross settles when it pays the whole net, else the part paid (the rest
    -- of the line keeps its additions and discounts).
    IF v_parte = l.valor_liquido THEN
      v_baixa := CASE WHEN pkg_transacao_pagamento.redonda(v_aberto * v_cotacao) <= coalesce(l.valor_bruto, 0)
                      THEN v_aberto
                      ELSE least(pkg_transacao_pagamento.redonda(coalesce(l.valor_bruto, 0) / v_cotacao), v_aberto) END;
    ELSE
      v_baixa := least(pkg_transacao_pagamento.redonda(v_parte / v_cotacao), v_aberto);
    END IF;
    v_fatura := nextval('vorna_fin.sq_pagamento_titulo');
    INSERT INTO vorna_fin.pagamento_fatura (id_pagamento_fatura, sequencial_titulo_pagar, codigo_tipo_baixa,
                                            valor_bruto, valor_liquido, acrescimo1, acrescimo2, desconto1, desconto2,
                                            data, conta_acrescimo1, conta_acrescimo2, conta_desconto1,
                                            conta_desconto2, valor_baixa_titulo, numero_recibo, observacao)
    SELECT v_fatura, l.sequencial_titulo_pagar, l.codigo_tipo_baixa,
           CASE WHEN whole THEN l.valor_bruto ELSE v_parte END, v_parte,
           CASE WHEN whole THEN coalesce(l.acrescimo1, 0) ELSE 0 END,
           CASE WHEN whole THEN coalesce(l.acrescimo2, 0) ELSE 0 END,
           CASE WHEN whole THEN coalesce(l.desconto1, 0) ELSE 0 END,
           CASE WHEN whole THEN coalesce(l.desconto2, 0) ELSE 0 END,
           v_data,
           CASE WHEN whole AND coalesce(l.acrescimo1, 0) <> 0 THEN l.conta_acrescimo1 END,
           CASE WHEN whole AND coalesce(l.acrescimo2, 0) <> 0 THEN l.conta_acrescimo2 END,
           CASE WHEN whole AND coalesce(l.desconto1, 0) <> 0 THEN l.conta_desconto1 END,
           CASE WHEN whole AND coalesce(l.desconto2, 0) <> 0 THEN l.conta_desconto2 END,
           v_baixa, l.numero_recibo, 'Encontro de contas'
      FROM (SELECT v_parte = l.valor_liquido AS whole) x;
    INSERT INTO vorna_fin.transacao_pagar_efetuada (id_transacao_pagar_efetuada, id_transacao_pagamento,
                                                    sequencial_titulo_pagar, id_transacao_titulo_pagar,
                                                    id_pagamento_fatura)
    VALUES (nextval('vorna_fin.sq_transacao_pagar_efetuada'), v_transacao, l.sequencial_titulo_pagar,
            l.id_transacao_titulo_pagar, v_fatura);
    IF v_parte = l.valor_liquido THEN
      DELETE FROM vorna_fin.temp_transacao_titulo_pagar WHERE id_transacao_titulo_pagar = l.id_transacao_titulo_pagar;
    ELSE
      UPDATE vorna_fin.temp_transacao_titulo_pagar
         SET valor_bruto = valor_bruto - v_parte, valor_bruto2 = valor_bruto - v_parte,
             valor_liquido = valor_liquido - v_parte
       WHERE id_transacao_titulo_pagar = l.id_transacao_titulo_pagar;
    END IF;
    v_resta := v_resta - v_parte;
  END LOOP;

  -- The receivable side.
  v_resta := v_total;
  FOR r IN SELECT t.sequencial_titulo_receber, pkg_titulo_receber.valor_aberto(t.sequencial_titulo_receber) AS aberto
             FROM vorna_fin.titulo_receber t
            WHERE t.sequencial_titulo_receber IN (SELECT c.numero FROM vorna.clausula_in c WHERE c.chave = 7)
            ORDER BY t.data_vencimento, t.sequencial_titulo_receber LOOP
    EXIT WHEN v_resta <= 0;
    CONTINUE WHEN r.aberto <= 0;
    v_parte := least(r.aberto, v_resta);
    v_linha := nextval('vorna_fin.sq_transacao_titulo_receber');
    INSERT INTO vorna_fin.transacao_titulo_receber (id_transacao_titulo_receber, id_transacao_liquidacao,
                                                    sequencial_titulo_receber, valor_bruto, valor_liquido, data)
    VALUES (v_linha, v_liquidacao, r.sequencial_titulo_receber, r.aberto, v_parte, v_data);
    v_recebimento := nextval('vorna_fin.sq_recebimento_fatura');
    INSERT INTO vorna_fin.recebimento_fatura (id_recebimento_fatura, sequencial_titulo_receber, data, valor_bruto,
                                              valor_liquido, usuario, data_criacao)
    VALUES (v_recebimento, r.sequencial_titulo_receber, v_data, v_parte, v_parte, upper(current_user),
            vorna.data_servidor());
    INSERT INTO vorna_fin.transacao_baixas_efetuadas (id_transacao_baixas_efetuadas, id_transacao_liquidacao,
                                                      sequencial_titulo_receber, id_transacao_titulo_receber,
                                                      id_recebimento_fatura)
    VALUES (nextval('vorna_fin.sq_transacao_baixas_efetuadas'), v_liquidacao, r.sequencial_titulo_receber, v_linha,
            v_recebimento);
    v_resta := v_resta - v_parte;
  END LOOP;
END;
$$;
