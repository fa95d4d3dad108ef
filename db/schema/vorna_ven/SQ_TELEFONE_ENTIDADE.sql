CREATE SEQUENCE vorna_ven.sq_telefone_entidade;
