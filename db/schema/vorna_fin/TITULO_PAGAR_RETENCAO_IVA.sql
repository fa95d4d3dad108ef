-- The IVA a payable title includes, at the 5 % and 10 % rates (country 5860),
-- from which the retention to the supplier is computed.
ALTER TABLE vorna_fin.titulo_pagar ADD COLUMN IF NOT EXISTS valor_iva5 numeric(15,2) DEFAULT 0;
ALTER TABLE vorna_fin.titulo_pagar ADD COLUMN IF NOT EXISTS valor_iva10 numeric(15,2) DEFAULT 0;
