-- Delivery sectors of the clients.
CREATE TABLE vorna_ven.setor_entrega (
  id_setor_entrega     numeric(10)  PRIMARY KEY,
  codigo_setor_entrega numeric(5)   NOT NULL UNIQUE,
  descricao            varchar(60)  NOT NULL
);
