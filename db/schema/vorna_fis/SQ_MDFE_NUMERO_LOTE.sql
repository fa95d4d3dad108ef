CREATE SEQUENCE IF NOT EXISTS vorna_fis.sq_mdfe_numero_lote;
