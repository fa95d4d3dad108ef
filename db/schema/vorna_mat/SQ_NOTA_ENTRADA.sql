CREATE SEQUENCE IF NOT EXISTS vorna_mat.sq_nota_entrada;
