CREATE SEQUENCE vorna_ven.sq_setup_entidade;
