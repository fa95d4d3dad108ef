-- Staff counts of a client.
CREATE TABLE vorna_fin.cliente_funcionarios (
  id_cliente_funcionarios numeric(10)  PRIMARY KEY,
  descricao               varchar(60)  NOT NULL
);
