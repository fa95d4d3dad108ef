CREATE SEQUENCE vorna_ven.sq_conta_categoria;
