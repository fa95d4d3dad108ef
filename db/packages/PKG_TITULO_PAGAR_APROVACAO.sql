-- VORNA_FIN.PKG_TITULO_PAGAR_APROVACAO: endorsement, approval and rejection of
-- the items of the payables approval (payable titles "T", bank movements "M",
-- collection instructions "I", occurrences "O"). Each call checks the row it
-- is given for the session's user and refuses with a message; on success it
-- writes the record (VORNA_FIN.TITULO_PAGAR_APROVACAO) and moves the item's
-- SITUACAO_APROVACAO ("N" pending, "V" endorsed, "A" approved, "R" not approved).
CREATE SCHEMA IF NOT EXISTS pkg_titulo_pagar_aprovacao;

-- The item's company, creator, situation and redirect user; no row when the
-- key is unknown.
CREATE OR REPLACE FUNCTION pkg_titulo_pagar_aprovacao.dados_item(
  p_tipo text, p_chave numeric,
  OUT empresa numeric, OUT criacao text, OUT situacao text, OUT redirecionado text)
RETURNS SETOF record LANGUAGE sql STABLE AS $$
  SELECT t.codigo_empresa, t.usuario_criacao, t.situacao_aprovacao, t.usuario_redirecionamento
    FROM vorna_fin.titulo_pagar t WHERE p_tipo = 'T' AND t.sequencial_titulo_pagar = p_chave
  UNION ALL
  SELECT m.codigo_empresa, m.usuario_criacao, m.situacao_aprovacao, m.usuario_redirecionamento
    FROM vorna_fin.movimento_bancario m WHERE p_tipo = 'M' AND m.sequencial_movimento_bancario = p_chave
  UNION ALL
  SELECT r.codigo_empresa, i.usuario_criacao, i.situacao_aprovacao, i.usuario_redirecionamento
    FROM vorna_fin.instrucao_titulo i
    JOIN vorna_fin.titulo_receber r ON r.sequencial_titulo_receber = i.sequencial_titulo_receber
   WHERE p_tipo = 'I' AND i.sequencial_instrucao_receber = p_chave
  UNION ALL
  SELECT t.codigo_empresa, h.usuario, h.situacao_aprovacao, h.usuario_redirecionamento
    FROM vorna_fin.historico_ocorrencia h
    JOIN vorna_fin.titulo_pagar t ON t.sequencial_titulo_pagar = h.sequencial_titulo_pagar
   WHERE p_tipo = 'O' AND h.id_historico_ocorrencia = p_chave;
$$;

-- The records of one item, whatever its kind.
CREATE OR REPLACE FUNCTION pkg_titulo_pagar_aprovacao.registros(p_tipo text, p_chave numeric)
RETURNS SETOF vorna_fin.titulo_pagar_aprovacao LANGUAGE sql STABLE AS $$
  SELECT a.* FROM vorna_fin.titulo_pagar_aprovacao a
   WHERE CASE p_tipo WHEN 'T' THEN a.sequencial_titulo_pagar
                     WHEN 'M' THEN a.sequencial_movimento_bancario
                     WHEN 'I' THEN a.sequencial_instrucao_receber
                     WHEN 'O' THEN a.id_historico_ocorrencia END = p_chave;
$$;

-- Approvals that count: those after the item's latest rejection.
CREATE OR REPLACE FUNCTION pkg_titulo_pagar_aprovacao.aprovacoes_validas(p_tipo text, p_chave numeric)
RETURNS SETOF vorna_fin.titulo_pagar_aprovacao LANGUAGE sql STABLE AS $$
  SELECT a.* FROM pkg_titulo_pagar_aprovacao.registros(p_tipo, p_chave) a
   WHERE a.tipo = 'A'
     AND a.id_titulo_pagar_aprovacao > coalesce(
           (SELECT max(r.id_titulo_pagar_aprovacao) FROM pkg_titulo_pagar_aprovacao.registros(p_tipo, p_chave) r
             WHERE r.tipo = 'R'), 0);
$$;

-- Approvals a company requires (null or missing parameter: 1).
CREATE OR REPLACE FUNCTION pkg_titulo_pagar_aprovacao.quantidade_exigida(p_empresa numeric) RETURNS integer
LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT p.qtde_aprovacao_financeira FROM vorna_fin.parametros p
                    WHERE p.codigo_empresa = p_empresa), 1)::integer;
$$;

-- Checks that the session's user may do `p_acao` ("V" endorse, "A" approve,
-- "R" reject) on the item; raises the refusal otherwise. Returns the item's
-- company.
CREATE OR REPLACE FUNCTION pkg_titulo_pagar_aprovacao.confere(p_tipo text, p_chave numeric, p_acao text)
RETURNS numeric LANGUAGE plpgsql STABLE AS $$
DECLARE
  v_usuario text := upper(session_user::text);
  it record;
  func record;
  s text;
  participa boolean;
BEGIN
  SELECT * INTO it FROM pkg_titulo_pagar_aprovacao.dados_item(p_tipo, p_chave) LIMIT 1;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Item % % não encontrado para aprovação.', p_tipo, p_chave;
  END IF;
  SELECT f.codigo_funcionario, f.aprovacao_pagamento, f.aprovacao_modo INTO func
    FROM vorna_rh.funcionario f WHERE upper(f.username) = v_usuario LIMIT 1;
  IF NOT FOUND OR coalesce(func.aprovacao_pagamento, 0) <> 1
     OR (p_acao = 'V' AND coalesce(func.aprovacao_modo, '') NOT IN ('V', 'A'))
     OR (p_acao <> 'V' AND coalesce(func.aprovacao_modo, '') <> 'A') THEN
    RAISE EXCEPTION '%', CASE p_acao WHEN 'V' THEN 'Usuário sem permissão para vistar.'
                                     WHEN 'A' THEN 'Usuário sem permissão para aprovar.'
                                     ELSE 'Usuário sem permissão para não aprovar.' END;
  END IF;
  -- He takes part as the creator, as the creator's superior who approves
  -- his items, or as the user the item was redirected to.
  participa := upper(btrim(coalesce(it.criacao, ''))) = v_usuario
    OR upper(btrim(coalesce(it.redirecionado, ''))) = v_usuario
    OR EXISTS (SELECT 1 FROM vorna_rh.funcionario c
                 JOIN vorna_rh.funcionario_subordinado fs ON fs.codigo_subordinado = c.codigo_funcionario
                WHERE upper(c.username) = upper(btrim(it.criacao))
                  AND fs.codigo_funcionario = func.codigo_funcionario
                  AND fs.aprovacao_titulo = 1);
  IF NOT participa THEN
    RAISE EXCEPTION 'Usuário não participa da aprovação deste item.';
  END IF;
  IF upper(btrim(coalesce(it.criacao, ''))) = v_usuario THEN
    RAISE EXCEPTION 'O criador do item não pode vistá-lo, aprová-lo ou não aprová-lo.';
  END IF;
  s := coalesce(it.situacao, 'N');
  IF p_acao = 'V' AND s <> 'N' THEN
    RAISE EXCEPTION 'Item não está pendente de visto.';
  ELSIF p_acao = 'A' AND NOT (s IN ('V', 'R') OR (s = 'N' AND p_tipo = 'I')) THEN
    RAISE EXCEPTION 'A situação do item não permite aprová-lo.';
  ELSIF p_acao = 'R' AND NOT (s IN ('V', 'A') OR (s = 'N' AND p_tipo = 'I')) THEN
    RAISE EXCEPTION 'A situação do item não permite não aprová-lo.';
  END IF;
  IF p_acao <> 'V' AND v_usuario = (SELECT upper(r.usuario) FROM pkg_titulo_pagar_aprovacao.registros(p_tipo, p_chave) r
                                    WHERE r.tipo = 'V' ORDER BY r.id_titulo_pagar_aprovacao DESC LIMIT 1) THEN
    RAISE EXCEPTION 'Quem vistou o item não pode aprová-lo nem não aprová-lo.';
  END IF;
  IF EXISTS (SELECT 1 FROM pkg_titulo_pagar_aprovacao.aprovacoes_validas(p_tipo, p_chave) a
              WHERE upper(a.usuario) = v_usuario) THEN
    RAISE EXCEPTION 'Usuário já aprovou este item.';
  END IF;
  IF p_acao = 'R' AND least(coalesce((SELECT p.habilita_nao_aprovar FROM vorna_fin.parametros p
                                       WHERE p.codigo_empresa = it.empresa), 1), 1) <> 1 THEN
    RAISE EXCEPTION 'A empresa não permite não aprovar.';
  END IF;
  RETURN it.empresa;
END $$;

-- Locks the item's row until the caller's transaction ends, so that the
-- checks and the writes of one action see what a concurrent action on the
-- same item committed (a second approval by the same user, a count of
-- approvals, a situation another workstation just changed). Every action
-- takes it before its checks; an unknown key locks nothing.
CREATE OR REPLACE FUNCTION pkg_titulo_pagar_aprovacao.trava_item(p_tipo text, p_chave numeric)
RETURNS void LANGUAGE plpgsql VOLATILE AS $$
BEGIN
  IF p_tipo = 'T' THEN
    PERFORM 1 FROM vorna_fin.titulo_pagar WHERE sequencial_titulo_pagar = p_chave FOR UPDATE;
  ELSIF p_tipo = 'M' THEN
    PERFORM 1 FROM vorna_fin.movimento_bancario WHERE sequencial_movimento_bancario = p_chave FOR UPDATE;
  ELSIF p_tipo = 'I' THEN
    PERFORM 1 FROM vorna_fin.instrucao_titulo WHERE sequencial_instrucao_receber = p_chave FOR UPDATE;
  ELSIF p_tipo = 'O' THEN
    PERFORM 1 FROM vorna_fin.historico_ocorrencia WHERE id_historico_ocorrencia = p_chave FOR UPDATE;
  END IF;
END $$;

CREATE OR REPLACE FUNCTION pkg_titulo_pagar_aprovacao.registra(p_tipo text, p_chave numeric, p_registro text)
RETURNS void LANGUAGE sql VOLATILE AS $$
  INSERT INTO vorna_fin.titulo_pagar_aprovacao (tipo, usuario, data, sequencial_titulo_pagar,
         sequencial_movimento_bancario, sequencial_instrucao_receber, id_historico_ocorrencia)
  VALUES (p_registro, upper(session_user::text), vorna.data_servidor(),
          CASE WHEN p_tipo = 'T' THEN p_chave END, CASE WHEN p_tipo = 'M' THEN p_chave END,
          CASE WHEN p_tipo = 'I' THEN p_chave END, CASE WHEN p_tipo = 'O' THEN p_chave END);
$$;

CREATE OR REPLACE FUNCTION pkg_titulo_pagar_aprovacao.muda_situacao(p_tipo text, p_chave numeric, p_situacao text)
RETURNS void LANGUAGE plpgsql VOLATILE AS $$
BEGIN
  IF p_tipo = 'T' THEN
    UPDATE vorna_fin.titulo_pagar SET situacao_aprovacao = p_situacao,
           usuario_aprovacao_pagto = CASE WHEN p_situacao = 'A' THEN upper(session_user::text) END,
           data_aprovacao_pagto = CASE WHEN p_situacao = 'A' THEN vorna.data_servidor()::date END
     WHERE sequencial_titulo_pagar = p_chave;
  ELSIF p_tipo = 'M' THEN
    UPDATE vorna_fin.movimento_bancario SET situacao_aprovacao = p_situacao WHERE sequencial_movimento_bancario = p_chave;
  ELSIF p_tipo = 'I' THEN
    UPDATE vorna_fin.instrucao_titulo SET situacao_aprovacao = p_situacao WHERE sequencial_instrucao_receber = p_chave;
  ELSE
    UPDATE vorna_fin.historico_ocorrencia SET situacao_aprovacao = p_situacao WHERE id_historico_ocorrencia = p_chave;
  END IF;
END $$;

CREATE OR REPLACE FUNCTION pkg_titulo_pagar_aprovacao.vistar_item(p_tipo text, p_chave numeric)
RETURNS void LANGUAGE plpgsql VOLATILE AS $$
BEGIN
  PERFORM pkg_titulo_pagar_aprovacao.trava_item(p_tipo, p_chave);
  PERFORM pkg_titulo_pagar_aprovacao.confere(p_tipo, p_chave, 'V');
  PERFORM pkg_titulo_pagar_aprovacao.registra(p_tipo, p_chave, 'V');
  PERFORM pkg_titulo_pagar_aprovacao.muda_situacao(p_tipo, p_chave, 'V');
END $$;

-- The item is approved once the approvals since its latest rejection reach
-- what its company requires; before that it keeps its situation.
CREATE OR REPLACE FUNCTION pkg_titulo_pagar_aprovacao.aprovar_item(p_tipo text, p_chave numeric)
RETURNS void LANGUAGE plpgsql VOLATILE AS $$
DECLARE
  v_empresa numeric;
BEGIN
  PERFORM pkg_titulo_pagar_aprovacao.trava_item(p_tipo, p_chave);
  v_empresa := pkg_titulo_pagar_aprovacao.confere(p_tipo, p_chave, 'A');
  PERFORM pkg_titulo_pagar_aprovacao.registra(p_tipo, p_chave, 'A');
  IF (SELECT count(*) FROM pkg_titulo_pagar_aprovacao.aprovacoes_validas(p_tipo, p_chave))
     >= pkg_titulo_pagar_aprovacao.quantidade_exigida(v_empresa) THEN
    PERFORM pkg_titulo_pagar_aprovacao.muda_situacao(p_tipo, p_chave, 'A');
  END IF;
END $$;

CREATE OR REPLACE FUNCTION pkg_titulo_pagar_aprovacao.nao_aprovar_item(p_tipo text, p_chave numeric)
RETURNS void LANGUAGE plpgsql VOLATILE AS $$
BEGIN
  PERFORM pkg_titulo_pagar_aprovacao.trava_item(p_tipo, p_chave);
  PERFORM pkg_titulo_pagar_aprovacao.confere(p_tipo, p_chave, 'R');
  PERFORM pkg_titulo_pagar_aprovacao.registra(p_tipo, p_chave, 'R');
  PERFORM pkg_titulo_pagar_aprovacao.muda_situacao(p_tipo, p_chave, 'R');
END $$;

-- The package's entry points, one per kind. The second argument of the
-- approvals is always 1 for the screens.
CREATE OR REPLACE FUNCTION pkg_titulo_pagar_aprovacao.vistar(p_chave numeric) RETURNS void
LANGUAGE sql VOLATILE AS $$ SELECT pkg_titulo_pagar_aprovacao.vistar_item('T', p_chave); $$;
CREATE OR REPLACE FUNCTION pkg_titulo_pagar_aprovacao.aprovar(p_chave numeric, p_flag numeric) RETURNS void
LANGUAGE sql VOLATILE AS $$ SELECT pkg_titulo_pagar_aprovacao.aprovar_item('T', p_chave); $$;
CREATE OR REPLACE FUNCTION pkg_titulo_pagar_aprovacao.nao_aprovar(p_chave numeric) RETURNS void
LANGUAGE sql VOLATILE AS $$ SELECT pkg_titulo_pagar_aprovacao.nao_aprovar_item('T', p_chave); $$;

CREATE OR REPLACE FUNCTION pkg_titulo_pagar_aprovacao.vistar_movimento(p_chave numeric) RETURNS void
LANGUAGE sql VOLATILE AS $$ SELECT pkg_titulo_pagar_aprovacao.vistar_item('M', p_chave); $$;
CREATE OR REPLACE FUNCTION pkg_titulo_pagar_aprovacao.aprovar_movimento(p_chave numeric, p_flag numeric) RETURNS void
LANGUAGE sql VOLATILE AS $$ SELECT pkg_titulo_pagar_aprovacao.aprovar_item('M', p_chave); $$;
CREATE OR REPLACE FUNCTION pkg_titulo_pagar_aprovacao.nao_aprovar_movimento(p_chave numeric) RETURNS void
LANGUAGE sql VOLATILE AS $$ SELECT pkg_titulo_pagar_aprovacao.nao_aprovar_item('M', p_chave); $$;

CREATE OR REPLACE FUNCTION pkg_titulo_pagar_aprovacao.vistar_instrucao(p_chave numeric) RETURNS void
LANGUAGE sql VOLATILE AS $$ SELECT pkg_titulo_pagar_aprovacao.vistar_item('I', p_chave); $$;
CREATE OR REPLACE FUNCTION pkg_titulo_pagar_aprovacao.aprovar_instrucao(p_chave numeric, p_flag numeric) RETURNS void
LANGUAGE sql VOLATILE AS $$ SELECT pkg_titulo_pagar_aprovacao.aprovar_item('I', p_chave); $$;
CREATE OR REPLACE FUNCTION pkg_titulo_pagar_aprovacao.nao_aprovar_instrucao(p_chave numeric) RETURNS void
LANGUAGE sql VOLATILE AS $$ SELECT pkg_titulo_pagar_aprovacao.nao_aprovar_item('I', p_chave); $$;

CREATE OR REPLACE FUNCTION pkg_titulo_pagar_aprovacao.vistar_ocorrencia(p_chave numeric) RETURNS void
LANGUAGE sql VOLATILE AS $$ SELECT pkg_titulo_pagar_aprovacao.vistar_item('O', p_chave); $$;
CREATE OR REPLACE FUNCTION pkg_titulo_pagar_aprovacao.aprovar_ocorrencia(p_chave numeric, p_flag numeric) RETURNS void
LANGUAGE sql VOLATILE AS $$ SELECT pkg_titulo_pagar_aprovacao.aprovar_item('O', p_chave); $$;
CREATE OR REPLACE FUNCTION pkg_titulo_pagar_aprovacao.nao_aprovar_ocorrencia(p_chave numeric) RETURNS void
LANGUAGE sql VOLATILE AS $$ SELECT pkg_titulo_pagar_aprovacao.nao_aprovar_item('O', p_chave); $$;
