-- VORNA_FIN.PKG_INSTRUCAO_COBRANCA: who may use a collection instruction.
CREATE SCHEMA IF NOT EXISTS pkg_instrucao_cobranca;

-- 1 when the connected database user may use the instruction: an instruction
-- reserved to some users (VORNA_FIN.INSTRUCAO_COBRANCA_USUARIO) only to them,
-- any other to everyone; 0 otherwise.
CREATE OR REPLACE FUNCTION pkg_instrucao_cobranca.permissao_usuario(p_codigo numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN NOT EXISTS (SELECT 1 FROM vorna_fin.instrucao_cobranca_usuario u
                                WHERE u.codigo_instrucao_cobranca = p_codigo)
                OR EXISTS (SELECT 1 FROM vorna_fin.instrucao_cobranca_usuario u
                            WHERE u.codigo_instrucao_cobranca = p_codigo AND upper(u.usuario) = upper(session_user))
              THEN 1 ELSE 0 END
$$;
