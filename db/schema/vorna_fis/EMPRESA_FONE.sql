-- The company's phone, printed with its address on its trade bills.
ALTER TABLE vorna_fis.empresa ADD COLUMN IF NOT EXISTS fone varchar(20);
