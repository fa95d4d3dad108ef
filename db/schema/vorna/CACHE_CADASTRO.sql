-- Taxpayer-registry answers kept for a day, by CNPJ and state.
CREATE TABLE vorna.cache_cadastro (
  cnpj          varchar(14)  NOT NULL,
  uf            varchar(2)   NOT NULL,
  data_consulta timestamp(0) NOT NULL,
  xml           text         NOT NULL,
  PRIMARY KEY (cnpj, uf)
);
