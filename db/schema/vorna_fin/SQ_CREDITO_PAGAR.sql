CREATE SEQUENCE vorna_fin.sq_credito_pagar START 1000;
