-- What a paper-form invoice prints beyond its own row: the order's payment
-- condition and export data (incoterm, ship, the export invoice's number; the
-- containers are the order's), the load manifest's carrier (vehicle and driver
-- are the manifest's), the value-added tax rate of each item (0 exempt, 5 or
-- 10) and the company's footer text.
ALTER TABLE vorna_ven.pedido
  ADD COLUMN IF NOT EXISTS sequencial_condicao_pagamento numeric(10),
  ADD COLUMN IF NOT EXISTS incoterm                      varchar(3),
  ADD COLUMN IF NOT EXISTS navio                         varchar(60),
  ADD COLUMN IF NOT EXISTS numero_invoice                varchar(20);
ALTER TABLE vorna_ven.romaneio ADD COLUMN IF NOT EXISTS sequencial_transportadora numeric(10);
ALTER TABLE vorna_nfe.item_nota ADD COLUMN IF NOT EXISTS percentual_iva numeric(5,2) DEFAULT 0;
ALTER TABLE vorna_nfe.parametros ADD COLUMN IF NOT EXISTS texto_rodape_formulario varchar(500);
