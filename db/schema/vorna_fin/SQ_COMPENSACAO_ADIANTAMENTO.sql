CREATE SEQUENCE vorna_fin.sq_compensacao_adiantamento START 1000;
