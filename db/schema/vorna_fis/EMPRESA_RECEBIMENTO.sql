-- The bank history a company's title receipts are written with.
ALTER TABLE vorna_fis.empresa ADD COLUMN IF NOT EXISTS codigo_historico_recebimento numeric(6);
