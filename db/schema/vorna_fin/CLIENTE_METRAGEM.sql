-- Floor areas of a client's shop.
CREATE TABLE vorna_fin.cliente_metragem (
  id_cliente_metragem numeric(10)  PRIMARY KEY,
  descricao           varchar(60)  NOT NULL
);
