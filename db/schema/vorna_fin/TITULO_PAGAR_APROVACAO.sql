-- Endorsements (V), approvals (A) and rejections (R) of payable titles.
CREATE TABLE IF NOT EXISTS vorna_fin.titulo_pagar_aprovacao (
  id_titulo_pagar_aprovacao numeric(12) PRIMARY KEY,
  sequencial_titulo_pagar   numeric(12) NOT NULL,
  tipo                      varchar(1) NOT NULL,
  usuario                   varchar(30),
  data                      timestamp(0)
);
