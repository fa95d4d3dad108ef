-- Blocks and releases of a client, with the reason.
CREATE TABLE vorna_fin.historico_bloqueio_cliente (
  id_historico_bloqueio numeric(10)  PRIMARY KEY,
  data                  timestamp(0) NOT NULL,
  motivo                varchar(400),
  tipo                  varchar(1),
  codigo_cliente        numeric(10)  NOT NULL REFERENCES vorna_fin.cliente,
  usuario               varchar(30),
  tipo_motivo           numeric(2)
);
-- The client screen lists a client's history.
CREATE INDEX historico_bloqueio_cliente_cliente ON vorna_fin.historico_bloqueio_cliente (codigo_cliente, data);
