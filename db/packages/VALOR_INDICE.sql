-- VORNA_FIN.VALOR_INDICE: the rate of a currency index on a date (the latest
-- rate on or before it); 1 for the national index; null when none is known.
CREATE OR REPLACE FUNCTION vorna_fin.valor_indice(p_indice numeric, p_data date)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN p_indice = (SELECT coalesce(c.moeda_nacional, 1) FROM vorna.config_vorna c LIMIT 1) THEN 1
              ELSE (SELECT q.valor FROM vorna_fin.indice_cotacao q
                     WHERE q.codigo_indice = p_indice AND q.data <= p_data
                     ORDER BY q.data DESC LIMIT 1) END;
$$;

-- VORNA_FIN.DESCRICAO_TITULO: who a payable title pays (client or supplier name).
CREATE OR REPLACE FUNCTION vorna_fin.descricao_titulo(p_seq numeric)
RETURNS text LANGUAGE sql STABLE AS $$
  SELECT coalesce(c.razao_social, f.razao_social)
    FROM vorna_fin.titulo_pagar t
    LEFT JOIN vorna_fin.cliente c ON c.codigo_cliente = t.codigo_cliente
    LEFT JOIN vorna_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor
   WHERE t.sequencial_titulo_pagar = p_seq;
$$;

-- VORNA_FIN.VALOR_LIQUIDO_PAGAR: the amount to pay on a title today.
CREATE OR REPLACE FUNCTION vorna_fin.valor_liquido_pagar(p_seq numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT pkg_titulo_pagar.valor_atualizado(p_seq, vorna.data_servidor()::date);
$$;

-- VORNA.PERMISSAO_EMPRESA: 1 when the session's user may see the company (a
-- user without company rows sees them all), else 0.
CREATE OR REPLACE FUNCTION vorna.permissao_empresa(p_empresa numeric)
RETURNS integer LANGUAGE sql STABLE AS $$
  SELECT CASE
    WHEN NOT EXISTS (SELECT 1 FROM vorna.usuario_empresa u WHERE upper(u.usuario) = upper(session_user::text)) THEN 1
    WHEN EXISTS (SELECT 1 FROM vorna.usuario_empresa u
                  WHERE upper(u.usuario) = upper(session_user::text) AND u.codigo_empresa = p_empresa) THEN 1
    ELSE 0 END;
$$;
