-- VORNA_FIN.PKG_OCORRENCIA_PAGAR: rights on occurrence kinds of payable titles.
CREATE SCHEMA IF NOT EXISTS pkg_ocorrencia_pagar;

-- 1 when the session's user may log the kind: a kind with no user rows is
-- open to everybody, otherwise the user needs a row of his own.
CREATE OR REPLACE FUNCTION pkg_ocorrencia_pagar.permissao_usuario(p_id_ocorrencia_pagar numeric)
RETURNS integer LANGUAGE sql STABLE AS $$
  SELECT CASE
    WHEN NOT EXISTS (SELECT 1 FROM vorna_fin.ocorrencia_pagar_usuario u
                      WHERE u.id_ocorrencia_pagar = p_id_ocorrencia_pagar) THEN 1
    WHEN EXISTS (SELECT 1 FROM vorna_fin.ocorrencia_pagar_usuario u
                  WHERE u.id_ocorrencia_pagar = p_id_ocorrencia_pagar
                    AND upper(btrim(u.usuario)) = upper(session_user::text)) THEN 1
    ELSE 0 END;
$$;
