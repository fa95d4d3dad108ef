CREATE SEQUENCE vorna_mat.sq_conta_categoria;
