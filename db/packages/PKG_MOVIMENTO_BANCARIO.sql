-- Bank account balances and manual transfers between accounts.
CREATE SCHEMA IF NOT EXISTS pkg_movimento_bancario;
CREATE SCHEMA IF NOT EXISTS pkg_saldo_conta;

-- VORNA_FIN.SALDO_ANTERIOR: the book balance of the account before the day.
CREATE OR REPLACE FUNCTION vorna_fin.saldo_anterior(p_conta numeric, p_data date) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce(sum(s.saldo_dia), 0)::numeric(17,2) FROM vorna_fin.saldo_conta s
   WHERE s.sequencial_conta_corrente = p_conta AND s.data < p_data;
$$;

-- What the book balance before the day holds and the bank does not have yet:
-- movements of clearing kinds dated before the day and not reconciled before
-- it, debits added back and credits taken out.
CREATE OR REPLACE FUNCTION pkg_saldo_conta.valor_nao_compensado(p_conta numeric, p_data date) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce(sum(CASE WHEN m.tipo = 'C' THEN -m.valor ELSE m.valor END), 0)::numeric(17,2)
    FROM vorna_fin.movimento_bancario m
    JOIN vorna_fin.especie_movimento e ON e.codigo_especie_movimento = m.codigo_especie_movimento
   WHERE m.sequencial_conta_corrente = p_conta AND m.data < p_data AND e.compensacao = 1
     AND (coalesce(m.situacao, 'L') <> 'C' OR m.data_conciliacao >= p_data);
$$;

-- A transfer: a debit in the origin account and, as its counterpart, a credit
-- in the destination account, both marked as transfer movements. With
-- different indexes the amount goes through the national currency: the
-- origin's rate of the day over p_cotacao, the rate the user confirmed for the
-- destination index. Nothing commits here: the caller's transaction does.
CREATE OR REPLACE FUNCTION pkg_movimento_bancario.inclui_transferencia_manual(
  p_data date, p_numero_conta_origem text, p_numero_conta_destino text, p_codigo_historico_bancario numeric,
  p_valor numeric, p_complemento text, p_documento text, p_empresa_origem numeric, p_empresa_destino numeric,
  p_cotacao numeric, p_seq_conta_corrente_origem numeric, p_seq_conta_corrente_destino numeric) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  v_origem vorna_fin.conta_corrente;
  v_destino vorna_fin.conta_corrente;
  v_hist vorna_fin.historico_bancario;
  v_taxa numeric;
  v_valor_destino numeric;
  v_mov_origem numeric;
  v_mov_destino numeric;
BEGIN
  IF p_data IS NULL THEN
    RAISE EXCEPTION 'Data da transferência não informada!';
  END IF;
  SELECT * INTO v_origem FROM vorna_fin.conta_corrente c
   WHERE c.numero_conta = p_numero_conta_origem AND c.codigo_empresa = p_empresa_origem
     AND (p_seq_conta_corrente_origem IS NULL OR p_seq_conta_corrente_origem = 0
          OR c.sequencial_conta_corrente = p_seq_conta_corrente_origem)
   ORDER BY c.sequencial_conta_corrente LIMIT 1;
  SELECT * INTO v_destino FROM vorna_fin.conta_corrente c
   WHERE c.numero_conta = p_numero_conta_destino AND c.codigo_empresa = p_empresa_destino
     AND (p_seq_conta_corrente_destino IS NULL OR p_seq_conta_corrente_destino = 0
          OR c.sequencial_conta_corrente = p_seq_conta_corrente_destino)
   ORDER BY c.sequencial_conta_corrente LIMIT 1;
  IF v_origem.sequencial_conta_corrente IS NULL OR v_destino.sequencial_conta_corrente IS NULL THEN
    RAISE EXCEPTION 'Conta corrente de origem ou de destino não encontrada!';
  END IF;
  IF v_origem.sequencial_conta_corrente = v_destino.sequencial_conta_corrente THEN
    RAISE EXCEPTION 'Conta de origem e de destino são a mesma conta!';
  END IF;
  IF vorna.permissao_empresa(p_empresa_origem) <> 1 OR vorna.permissao_empresa(p_empresa_destino) <> 1 THEN
    RAISE EXCEPTION 'Usuário sem permissão na empresa informada!';
  END IF;
  SELECT * INTO v_hist FROM vorna_fin.historico_bancario h
   WHERE h.codigo_historico_bancario = p_codigo_historico_bancario AND coalesce(h.transferencia, 0) = 1;
  IF v_hist.codigo_historico_bancario IS NULL THEN
    RAISE EXCEPTION 'Histórico bancário de transferência não informado!';
  END IF;
  IF p_valor IS NULL OR p_valor <= 0 THEN
    RAISE EXCEPTION 'Valor da transferência deve ser maior que zero!';
  END IF;
  IF coalesce(v_origem.codigo_indice, 0) = coalesce(v_destino.codigo_indice, 0) THEN
    v_valor_destino := p_valor;
  ELSE
    v_taxa := coalesce(vorna_fin.valor_indice(v_origem.codigo_indice, p_data), 1);
    v_valor_destino := round(p_valor * v_taxa / coalesce(nullif(p_cotacao, 0), 1), 2);
  END IF;
  v_mov_origem := nextval('vorna_fin.sq_movimento_bancario');
  v_mov_destino := nextval('vorna_fin.sq_movimento_bancario');
  INSERT INTO vorna_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, data,
         codigo_historico, codigo_especie_movimento, tipo, complemento, valor, origem, documento, codigo_empresa,
         situacao, transferencia, codigo_indice, tc_valor, imprime_recibo, usuario, data_criacao)
  VALUES (v_mov_origem, v_origem.sequencial_conta_corrente, p_data, p_codigo_historico_bancario,
          v_hist.codigo_especie_movimento, 'D', p_complemento, round(p_valor, 2), 'B', p_documento,
          p_empresa_origem, 'L', 1, v_origem.codigo_indice, coalesce(v_taxa, 1), 0, upper(session_user::text),
          LOCALTIMESTAMP(0));
  INSERT INTO vorna_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, data,
         codigo_historico, codigo_especie_movimento, tipo, complemento, valor, origem, documento, codigo_empresa,
         situacao, transferencia, codigo_indice, tc_valor, imprime_recibo, id_movimento_contrapartida, usuario,
         data_criacao)
  VALUES (v_mov_destino, v_destino.sequencial_conta_corrente, p_data, p_codigo_historico_bancario,
          v_hist.codigo_especie_movimento, 'C', p_complemento, v_valor_destino, 'B', p_documento,
          p_empresa_destino, 'L', 1, v_destino.codigo_indice, coalesce(nullif(p_cotacao, 0), 1), 0, v_mov_origem,
          upper(session_user::text), LOCALTIMESTAMP(0));
END;
$$;
