-- Cities of the local postal-code register (also grown by every postal-code
-- lookup). ID_CIDADE and CODIGO hold the same number.
CREATE TABLE vorna_fin.cidade (
  id_cidade             numeric(10)  PRIMARY KEY,
  codigo                numeric(10)  NOT NULL,
  descricao             varchar(60)  NOT NULL,
  uf                    varchar(2)   NOT NULL,
  codigo_municipio_ibge numeric(7)
);
CREATE INDEX cidade_uf_descricao ON vorna_fin.cidade (uf, descricao);
