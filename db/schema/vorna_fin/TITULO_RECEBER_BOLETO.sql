-- The slips made for a receivable title.
CREATE TABLE IF NOT EXISTS vorna_fin.titulo_receber_boleto (
  id_titulo_receber_boleto  numeric(12) PRIMARY KEY,
  sequencial_titulo_receber numeric(12) NOT NULL
    CONSTRAINT titulo_receber_boleto_titulo REFERENCES vorna_fin.titulo_receber,
  nosso_numero              varchar(30),
  data                      timestamp(0) DEFAULT vorna.data_servidor(),
  arquivo                   bytea
);
CREATE INDEX IF NOT EXISTS titulo_receber_boleto_titulo_idx
  ON vorna_fin.titulo_receber_boleto (sequencial_titulo_receber);
