CREATE SEQUENCE IF NOT EXISTS vorna_mat.sq_lote_validade;
