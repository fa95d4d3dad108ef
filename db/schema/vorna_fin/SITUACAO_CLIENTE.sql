-- Situations a client can be in; the client row keeps the key, the screen
-- shows and takes the code.
CREATE TABLE vorna_fin.situacao_cliente (
  sequencial_situacao_cliente numeric(10)  PRIMARY KEY,
  codigo_situacao             numeric(5)   NOT NULL UNIQUE,
  descricao                   varchar(60)  NOT NULL
);
-- The late-payment percentage a new client starts with, per company.
ALTER TABLE vorna_fin.parametros ADD COLUMN IF NOT EXISTS percentual_mora_diaria numeric(9,4);
