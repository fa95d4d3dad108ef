CREATE SEQUENCE vorna_ven.sq_entidade;
