CREATE SEQUENCE vorna_fin.sq_cidade;
