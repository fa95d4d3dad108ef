-- Notices waiting for the outside mailer: one row per message, written by the
-- library and sent (ENVIADO = 1) by the mailer.
CREATE TABLE vorna.notificacao (
  id_notificacao          numeric(12)   PRIMARY KEY,
  id_processo_notificacao numeric(10),
  data_criacao            timestamp(0)  NOT NULL,
  usuario_criacao         varchar(30),
  tipo                    varchar(1)    NOT NULL,
  remetente               varchar(200),
  destinatario            varchar(4000),
  assunto                 varchar(500),
  mensagem                text,
  enviado                 numeric(1)    NOT NULL DEFAULT 0,
  tabela                  varchar(100),
  chave                   varchar(100),
  codigo_empresa          numeric(4)
);
CREATE INDEX notificacao_enviado ON vorna.notificacao (enviado, tipo);
