CREATE SEQUENCE vorna_fin.sq_movimento_bancario START 1000;
