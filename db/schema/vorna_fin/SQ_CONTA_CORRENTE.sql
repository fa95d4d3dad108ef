CREATE SEQUENCE vorna_fin.sq_conta_corrente;
