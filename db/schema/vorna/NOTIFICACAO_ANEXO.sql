-- Files that go with a notice.
CREATE TABLE vorna.notificacao_anexo (
  id_notificacao_anexo numeric(12)  PRIMARY KEY,
  id_notificacao       numeric(12)  NOT NULL,
  anexo                bytea,
  nome_arquivo         varchar(255)
);
CREATE INDEX notificacao_anexo_notificacao ON vorna.notificacao_anexo (id_notificacao);
