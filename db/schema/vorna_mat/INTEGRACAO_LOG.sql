-- One row per request an integration made: what was sent, what came back and
-- its situation. A row is pending (resolve_integracao = 1) until a later
-- request of the same resource, operation and key supersedes it.
CREATE TABLE vorna_mat.integracao_log (
  id_integracao_log     numeric(18)  PRIMARY KEY,
  id_integracao_recurso numeric(10)  NOT NULL,
  timestamp_log         timestamp    NOT NULL,
  identificador         varchar(100) NOT NULL,
  chave                 varchar(100),
  situacao              varchar(100) NOT NULL,
  json_envio            text,
  json_retorno          text,
  mensagem_retorno      text,
  resolve_integracao    numeric(1)   NOT NULL,
  id_resolve_integracao numeric(18)
);
-- The pending rows of one resource, operation and key (the superseding).
CREATE INDEX integracao_log_pendente ON vorna_mat.integracao_log
  (id_integracao_recurso, identificador, chave) WHERE resolve_integracao = 1;
