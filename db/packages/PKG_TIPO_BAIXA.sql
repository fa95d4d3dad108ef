-- VORNA_FIN.PKG_TIPO_BAIXA: who may use a write-off type and its accounts.
CREATE SCHEMA IF NOT EXISTS pkg_tipo_baixa;

-- 1 when the connected user may use the type: a user without rows in
-- TIPO_BAIXA_USUARIO may use every type.
CREATE OR REPLACE FUNCTION pkg_tipo_baixa.permissao_usuario(p_codigo_tipo_baixa numeric) RETURNS integer
LANGUAGE sql STABLE AS $$
  SELECT CASE
           WHEN NOT EXISTS (SELECT 1 FROM vorna_fin.tipo_baixa_usuario u WHERE u.usuario = upper(current_user))
             OR EXISTS (SELECT 1 FROM vorna_fin.tipo_baixa_usuario u
                         WHERE u.usuario = upper(current_user) AND u.codigo_tipo_baixa = p_codigo_tipo_baixa)
           THEN 1 ELSE 0 END
$$;

-- 1 when the user may pay from the account with the type: the type must be
-- allowed, and when the user's rows of the type name accounts, the account
-- must be one of them.
CREATE OR REPLACE FUNCTION pkg_tipo_baixa.permissao_conta_corrente(p_codigo_tipo_baixa numeric,
                                                                   p_sequencial_conta_corrente numeric)
RETURNS integer
LANGUAGE sql STABLE AS $$
  SELECT CASE
           WHEN pkg_tipo_baixa.permissao_usuario(p_codigo_tipo_baixa) = 0 THEN 0
           WHEN NOT EXISTS (SELECT 1 FROM vorna_fin.tipo_baixa_usuario u
                             WHERE u.usuario = upper(current_user) AND u.codigo_tipo_baixa = p_codigo_tipo_baixa
                               AND u.sequencial_conta_corrente IS NOT NULL) THEN 1
           WHEN EXISTS (SELECT 1 FROM vorna_fin.tipo_baixa_usuario u
                         WHERE u.usuario = upper(current_user) AND u.codigo_tipo_baixa = p_codigo_tipo_baixa
                           AND u.sequencial_conta_corrente = p_sequencial_conta_corrente) THEN 1
           ELSE 0 END
$$;
