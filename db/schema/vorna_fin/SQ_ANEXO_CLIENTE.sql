CREATE SEQUENCE vorna_fin.sq_anexo_cliente;
