CREATE SEQUENCE vorna_ven.sq_linha_cliente;
