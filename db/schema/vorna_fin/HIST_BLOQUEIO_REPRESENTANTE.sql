-- Blocks and unblocks of an agent, as other screens write them.
CREATE TABLE vorna_fin.hist_bloqueio_representante (
  id_historico_bloqueio numeric(10) PRIMARY KEY,
  codigo_representante  numeric(10) NOT NULL,
  data                  timestamp(0),
  motivo                varchar(500),
  tipo                  varchar(1),
  usuario               varchar(30)
);
