-- Taxpayer-registry answers kept for a day, by CNPJ and state; DATA is set
-- by the database when the row goes in.
CREATE TABLE vorna.cache_cadastro (
  cnpj varchar(14)  NOT NULL,
  uf   varchar(2)   NOT NULL,
  xml  text         NOT NULL,
  data timestamp(0) NOT NULL DEFAULT vorna.data_servidor(),
  PRIMARY KEY (cnpj, uf)
);
