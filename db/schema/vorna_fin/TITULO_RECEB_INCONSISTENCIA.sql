-- Problems met while making a title's slip (one row per message).
CREATE TABLE IF NOT EXISTS vorna_fin.titulo_receb_inconsistencia (
  id_titulo_receb_inconsistencia numeric(12) PRIMARY KEY,
  sequencial_titulo_receber      numeric(12) NOT NULL
    CONSTRAINT titulo_receb_inconsistencia_titulo REFERENCES vorna_fin.titulo_receber ON DELETE CASCADE,
  mensagem                       varchar(4000),
  data                           timestamp(0) DEFAULT vorna.data_servidor()
);
CREATE INDEX IF NOT EXISTS titulo_receb_inconsistencia_tit
  ON vorna_fin.titulo_receb_inconsistencia (sequencial_titulo_receber);
