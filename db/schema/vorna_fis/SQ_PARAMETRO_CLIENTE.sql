CREATE SEQUENCE vorna_fis.sq_parametro_cliente;
