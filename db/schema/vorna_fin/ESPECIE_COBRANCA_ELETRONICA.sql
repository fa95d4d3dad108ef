-- 1: the collection kind's bank receives its instructions electronically.
ALTER TABLE vorna_fin.especie_cobranca ADD COLUMN IF NOT EXISTS cobranca_eletronica numeric(1) DEFAULT 0;
