CREATE SEQUENCE IF NOT EXISTS vorna_mat.sq_objeto_custo_item_entrada;
