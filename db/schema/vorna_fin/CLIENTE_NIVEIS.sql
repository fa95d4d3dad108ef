-- Levels of a client.
CREATE TABLE vorna_fin.cliente_niveis (
  id_cliente_niveis numeric(10)  PRIMARY KEY,
  descricao         varchar(60)  NOT NULL
);
