-- The sales agents of a client.
CREATE TABLE vorna_fin.cliente_representante (
  id_cliente_representante numeric(10) PRIMARY KEY,
  codigo_cliente           numeric(10) NOT NULL REFERENCES vorna_fin.cliente,
  codigo_representante     numeric(10) NOT NULL
);
CREATE INDEX cliente_representante_cliente ON vorna_fin.cliente_representante (codigo_cliente);
