-- Per-user screen preferences (ini-format text).
CREATE TABLE vorna.preferencia_usuario (
  id_preferencia_usuario numeric(10) PRIMARY KEY,
  username               varchar(30)  NOT NULL,
  form                   varchar(100) NOT NULL,
  preferencia            bytea
);
CREATE UNIQUE INDEX preferencia_usuario_form ON vorna.preferencia_usuario (username, form);
