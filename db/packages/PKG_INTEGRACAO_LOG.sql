-- VORNA_MAT.PKG_INTEGRACAO_LOG
CREATE SCHEMA IF NOT EXISTS pkg_integracao_log;

-- Writes one row of the integration log from the nine values a client hands
-- over: the resource, the operation's identifier, the key, the situation,
-- what was sent, what came back and the message. The row is pending when
-- p_resolve_pendencia is 1. p_id_quorvaneapi_contingencia names the row of a
-- contingency sender (0: none) and is not kept.
CREATE OR REPLACE FUNCTION pkg_integracao_log.inserir_log(
  p_id_integracao_recurso numeric, p_identificador text, p_chave text, p_situacao text,
  p_jsonenvio text, p_jsonretorno text, p_mensagemretorno text,
  p_resolve_pendencia numeric, p_id_quorvaneapi_contingencia numeric)
RETURNS void
LANGUAGE sql AS $$
  INSERT INTO vorna_mat.integracao_log (id_integracao_log, id_integracao_recurso, timestamp_log, identificador,
                                        chave, situacao, json_envio, json_retorno, mensagem_retorno,
                                        resolve_integracao)
  VALUES (nextval('vorna_mat.sq_integracao_log'), coalesce(p_id_integracao_recurso, 0), vorna.data_servidor(),
          coalesce(p_identificador, ''), p_chave, coalesce(p_situacao, ''), p_jsonenvio, p_jsonretorno,
          p_mensagemretorno, coalesce(p_resolve_pendencia, 0));
$$;
