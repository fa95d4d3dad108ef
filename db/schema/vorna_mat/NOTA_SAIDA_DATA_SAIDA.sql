-- The day the goods of an outgoing invoice left.
ALTER TABLE vorna_mat.nota_saida ADD COLUMN IF NOT EXISTS data_saida date;
