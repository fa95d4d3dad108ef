-- The currency index a company's payable titles are typed in.
ALTER TABLE vorna_fis.empresa ADD COLUMN IF NOT EXISTS codigo_indice numeric(4) DEFAULT 1;
