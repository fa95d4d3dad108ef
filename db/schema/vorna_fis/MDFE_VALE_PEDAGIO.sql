-- Toll vouchers of a manifest: supplier, payer, purchase number, value, the
-- voucher's kind and the vehicle combination it was bought for.
CREATE TABLE vorna_fis.mdfe_vale_pedagio (
  id_mdfe_vale_pedagio numeric(12) PRIMARY KEY,
  id_mdfe              numeric(12) NOT NULL REFERENCES vorna_fis.mdfe ON DELETE CASCADE,
  cnpj_fornecedor      varchar(14),
  cnpj_pagador         varchar(14),
  numero_compra        varchar(20),
  valor                numeric(15,2),
  tipo                 varchar(2),
  combinacao_veicular  numeric(2)
);
CREATE INDEX mdfe_vale_pedagio_mdfe ON vorna_fis.mdfe_vale_pedagio (id_mdfe);
