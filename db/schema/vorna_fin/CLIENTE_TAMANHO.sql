-- Sizes of a client's business.
CREATE TABLE vorna_fin.cliente_tamanho (
  id_cliente_tamanho numeric(10)  PRIMARY KEY,
  descricao          varchar(60)  NOT NULL
);
