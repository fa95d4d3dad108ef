-- Purchase order approval routines of VORNA_MAT and VORNA_MAT.PKG_ALCADA.
CREATE SCHEMA IF NOT EXISTS pkg_alcada;

-- Signatures an order holds (the buyer's own steps do not count).
CREATE OR REPLACE FUNCTION vorna_mat.assinaturas_contidas(p_ano numeric, p_numero numeric) RETURNS integer
LANGUAGE sql STABLE AS $$
  SELECT count(*)::integer FROM vorna_mat.aprovacao_ordem_compra a
   WHERE a.ano_ordem_compra = p_ano AND a.numero_ordem_compra = p_numero
     AND a.situacao = 'S' AND coalesce(a.prioridade, 0) <> 1;
$$;

-- Who signed, in order, separated by "; ".
CREATE OR REPLACE FUNCTION vorna_mat.usuarios_aprova_ordem_compra(p_ano numeric, p_numero numeric) RETURNS text
LANGUAGE sql STABLE AS $$
  SELECT string_agg(a.usuario, '; ' ORDER BY a.sequencial_aprovacao_ordem) FROM vorna_mat.aprovacao_ordem_compra a
   WHERE a.ano_ordem_compra = p_ano AND a.numero_ordem_compra = p_numero
     AND a.situacao = 'S' AND coalesce(a.prioridade, 0) <> 1;
$$;

CREATE OR REPLACE FUNCTION vorna_mat.familia_ordem_compra(p_ano numeric, p_numero numeric) RETURNS text
LANGUAGE sql STABLE AS $$
  SELECT string_agg(DISTINCT m.familia, ', ') FROM vorna_mat.item_compra i
    JOIN vorna_mat.material m ON m.codigo_material = i.codigo_material
   WHERE i.ano_ordem_compra = p_ano AND i.numero_ordem_compra = p_numero;
$$;

-- The expected total of an order: its items, truncated to cents.
CREATE OR REPLACE FUNCTION vorna_mat.valor_previsto_ordem_compra(p_ano numeric, p_numero numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT trunc(coalesce(sum(i.valor_total), 0), 2) FROM vorna_mat.item_compra i
   WHERE i.ano_ordem_compra = p_ano AND i.numero_ordem_compra = p_numero;
$$;

-- The highest amount the session's user signs for in the company (0 outside every level).
CREATE OR REPLACE FUNCTION vorna_mat.valor_limite_ordem_compra(p_numero numeric, p_ano numeric, p_empresa numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce(max(a.valor_limite), 0) FROM vorna_mat.alcada a
    JOIN vorna_mat.alcada_usuario u ON u.id_alcada = a.id_alcada
   WHERE a.codigo_empresa = p_empresa AND upper(u.usuario) = upper(session_user::text);
$$;

-- The lowest amount of the session's user's levels in the company (0 outside every level).
CREATE OR REPLACE FUNCTION pkg_alcada.valor_minimo(p_empresa numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce(min(a.valor_minimo), 0) FROM vorna_mat.alcada a
    JOIN vorna_mat.alcada_usuario u ON u.id_alcada = a.id_alcada
   WHERE a.codigo_empresa = p_empresa AND upper(u.usuario) = upper(session_user::text);
$$;

-- The order's purchase unit: the one rule of the incoming invoices (F_UNIDADE_COMPRA.sql).
CREATE OR REPLACE FUNCTION vorna_mat.f_unidade_conversao_compra(p_material numeric, p_fornecedor numeric,
                                                                p_ano numeric, p_numero numeric) RETURNS text
LANGUAGE sql STABLE AS $$
  SELECT vorna_mat.unidade_compra_fornecedor(p_material, p_fornecedor)::text;
$$;

-- Stock of a material on a day over the company's warehouses.
CREATE OR REPLACE FUNCTION vorna_mat.estoque_atual(p_material numeric, p_data timestamp, p_empresa numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce(sum(s.quantidade_entrada - s.quantidade_saida), 0) FROM vorna_mat.saldo_estoque s
    JOIN vorna_mat.almoxarifado a ON a.codigo_almoxarifado = s.codigo_almoxarifado
   WHERE s.codigo_material = p_material AND a.codigo_empresa = p_empresa AND s.data_saldo <= p_data::date;
$$;

CREATE OR REPLACE FUNCTION vorna_mat.f_solicitantes_compras(p_material numeric, p_ano numeric, p_numero numeric)
RETURNS text LANGUAGE sql STABLE AS $$
  SELECT string_agg(DISTINCT f.nome, ', ') FROM vorna_mat.solicitacao_compra s
    JOIN vorna_rh.funcionario f ON f.codigo_funcionario = s.codigo_funcionario
   WHERE s.codigo_material = p_material AND s.ano_processo = p_ano AND s.numero_processo = p_numero;
$$;

-- The level that holds the order's expected total, when the user is one of
-- its users; raises otherwise. The user named must be the session's own.
CREATE OR REPLACE FUNCTION vorna_mat.alcada_do_usuario(p_ano numeric, p_numero numeric, p_usuario text)
RETURNS vorna_mat.alcada LANGUAGE plpgsql STABLE AS $$
DECLARE
  o vorna_mat.ordem_compra%ROWTYPE;
  a vorna_mat.alcada%ROWTYPE;
  previsto numeric;
BEGIN
  IF upper(btrim(coalesce(p_usuario, ''))) <> upper(session_user::text) THEN
    RAISE EXCEPTION 'Usuário informado não é o usuário da sessão.';
  END IF;
  SELECT * INTO o FROM vorna_mat.ordem_compra WHERE ano_ordem_compra = p_ano AND numero_ordem_compra = p_numero;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Ordem de compra %/% não encontrada.', p_ano, p_numero;
  END IF;
  previsto := vorna_mat.valor_previsto_ordem_compra(p_ano, p_numero);
  SELECT l.* INTO a FROM vorna_mat.alcada l
    JOIN vorna_mat.alcada_usuario u ON u.id_alcada = l.id_alcada AND upper(u.usuario) = upper(session_user::text)
   WHERE l.codigo_empresa = o.codigo_empresa AND previsto BETWEEN l.valor_minimo AND l.valor_limite
   ORDER BY l.valor_limite LIMIT 1;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Usuário fora da alçada da ordem de compra %/%.', p_ano, p_numero;
  END IF;
  RETURN a;
END $$;

-- Signs (flag 1) or rejects (flag 0) an order. Signed by as many users of its
-- level as the level asks, the order is approved ("S"); a rejection marks it "N".
CREATE OR REPLACE FUNCTION vorna_mat.aprova_ordem_compra("ano_ordem_compra#" numeric, "numero_ordem_compra#" numeric,
                                                         "usuario#" text, "flag#" numeric, "empresa#" numeric)
RETURNS void LANGUAGE plpgsql VOLATILE AS $$
DECLARE
  a vorna_mat.alcada%ROWTYPE;
  situacao_ordem text;
BEGIN
  a := vorna_mat.alcada_do_usuario("ano_ordem_compra#", "numero_ordem_compra#", "usuario#");
  SELECT o.aprovado INTO situacao_ordem FROM vorna_mat.ordem_compra o
   WHERE o.ano_ordem_compra = "ano_ordem_compra#" AND o.numero_ordem_compra = "numero_ordem_compra#";
  IF situacao_ordem IS NOT NULL THEN
    RAISE EXCEPTION 'Ordem de compra %/% já decidida.', "ano_ordem_compra#", "numero_ordem_compra#";
  END IF;
  IF EXISTS (SELECT 1 FROM vorna_mat.aprovacao_ordem_compra x
              WHERE x.ano_ordem_compra = "ano_ordem_compra#" AND x.numero_ordem_compra = "numero_ordem_compra#"
                AND upper(x.usuario) = upper(session_user::text) AND coalesce(x.prioridade, 0) <> 1) THEN
    RAISE EXCEPTION 'Usuário já assinou a ordem de compra %/%.', "ano_ordem_compra#", "numero_ordem_compra#";
  END IF;
  INSERT INTO vorna_mat.aprovacao_ordem_compra (ano_ordem_compra, numero_ordem_compra, usuario, situacao, prioridade, data)
  VALUES ("ano_ordem_compra#", "numero_ordem_compra#", upper(session_user::text),
          CASE WHEN "flag#" = 1 THEN 'S' ELSE 'N' END, 0, vorna.data_servidor());
  IF "flag#" <> 1 THEN
    UPDATE vorna_mat.ordem_compra SET aprovado = 'N'
     WHERE ano_ordem_compra = "ano_ordem_compra#" AND numero_ordem_compra = "numero_ordem_compra#";
  ELSIF vorna_mat.assinaturas_contidas("ano_ordem_compra#", "numero_ordem_compra#") >= a.assinaturas THEN
    UPDATE vorna_mat.ordem_compra SET aprovado = 'S'
     WHERE ano_ordem_compra = "ano_ordem_compra#" AND numero_ordem_compra = "numero_ordem_compra#";
  END IF;
END $$;

-- Approves (flag 1) or rejects (flag 0) the order's items of one material.
CREATE OR REPLACE FUNCTION vorna_mat.aprova_item_compra("ano_ordem#" numeric, "numero_ordem#" numeric,
                                                        "codigo_material#" numeric, "usuario#" text, "flag#" numeric)
RETURNS void LANGUAGE plpgsql VOLATILE AS $$
BEGIN
  PERFORM vorna_mat.alcada_do_usuario("ano_ordem#", "numero_ordem#", "usuario#");
  UPDATE vorna_mat.item_compra SET aprovado = CASE WHEN "flag#" = 1 THEN 1 ELSE 0 END
   WHERE ano_ordem_compra = "ano_ordem#" AND numero_ordem_compra = "numero_ordem#"
     AND codigo_material = "codigo_material#";
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Material % não está na ordem de compra %/%.', "codigo_material#", "ano_ordem#", "numero_ordem#";
  END IF;
END $$;

-- The payment forms of a supplier in a purchase process, as one text.
CREATE OR REPLACE FUNCTION vorna_mat.concatena_pagamento_compra(p_ano numeric, p_numero numeric, p_fornecedor numeric)
RETURNS text LANGUAGE sql STABLE AS $$
  SELECT string_agg(coalesce(fp.descricao, to_char(p.data, 'DD/MM/YYYY')) || ' (' ||
                    to_char(p.percentual_pagamento, 'FM990D00') || '%)', '; ' ORDER BY p.data, p.id_pagamento_compra)
    FROM vorna_mat.pagamento_compra p
    LEFT JOIN vorna_mat.forma_pagamento fp ON fp.codigo_forma_pagamento = p.codigo_forma_pagamento
   WHERE p.ano_processo = p_ano AND p.numero_processo = p_numero AND p.codigo_fornecedor = p_fornecedor;
$$;
