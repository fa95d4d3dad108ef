CREATE SEQUENCE vorna_rh.sq_dependente;
