CREATE SEQUENCE vorna_fin.sq_local_entrega;
