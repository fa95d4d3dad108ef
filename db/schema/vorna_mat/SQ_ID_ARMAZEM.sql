CREATE SEQUENCE vorna_mat.sq_id_armazem;
