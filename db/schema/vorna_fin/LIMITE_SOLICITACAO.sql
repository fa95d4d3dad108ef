-- Credit-limit requests of a client ('P' pending).
CREATE TABLE vorna_fin.limite_solicitacao (
  id_limite_solicitacao numeric(10)   PRIMARY KEY,
  codigo_cliente        numeric(10)   NOT NULL REFERENCES vorna_fin.cliente,
  data                  timestamp(0)  NOT NULL,
  usuario               varchar(30),
  valor_solicitado      numeric(15,2),
  situacao              varchar(1),
  motivo                varchar(400)
);
-- Where a request was raised: 'EN' the client's first save, 'ES' the credit
-- request screen.
ALTER TABLE vorna_fin.limite_solicitacao ADD COLUMN IF NOT EXISTS origem varchar(2);
ALTER TABLE vorna_fin.limite_solicitacao ADD COLUMN IF NOT EXISTS info_situacao varchar(400);
