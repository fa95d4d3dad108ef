-- An outgoing invoice delivered again on a later load manifest (1).
ALTER TABLE vorna_mat.nota_saida ADD COLUMN IF NOT EXISTS reentrega numeric(1) DEFAULT 0;
