-- Purchase blocks ('B') and releases ('D') of a supplier; the database
-- numbers them and records when and by whom.
CREATE TABLE vorna_mat.historico_bloqueio_fornecedor (
  sequencial_historico_bloqueio numeric(10)   PRIMARY KEY DEFAULT nextval('vorna_mat.sq_historico_bloqueio_fornecedor'),
  codigo_fornecedor             numeric(10)   NOT NULL REFERENCES vorna_mat.fornecedor,
  data                          timestamp(0)  NOT NULL DEFAULT vorna.data_servidor(),
  usuario                       varchar(30)   NOT NULL DEFAULT upper(session_user::text),
  motivo                        varchar(400),
  tipo                          varchar(1)    NOT NULL CHECK (tipo IN ('B', 'D'))
);
