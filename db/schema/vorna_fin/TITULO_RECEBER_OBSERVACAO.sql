-- A title's remarks (a cooperative's invoices: day, invoice number, series
-- and amount).
CREATE TABLE IF NOT EXISTS vorna_fin.titulo_receber_observacao (
  id_titulo_receber_observacao  numeric(15) PRIMARY KEY,
  sequencial_titulo_receber     numeric(15) NOT NULL REFERENCES vorna_fin.titulo_receber,
  observacao1                   varchar(100),
  observacao2                   varchar(100),
  observacao3                   varchar(100),
  observacao4                   varchar(100)
);
CREATE INDEX IF NOT EXISTS titulo_receber_observacao_titulo
  ON vorna_fin.titulo_receber_observacao (sequencial_titulo_receber);
