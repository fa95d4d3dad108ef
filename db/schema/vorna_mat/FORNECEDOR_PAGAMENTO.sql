-- The head office of a supplier's group (advances are shared in the group).
ALTER TABLE vorna_mat.fornecedor ADD COLUMN IF NOT EXISTS cgc_matriz varchar(20);
