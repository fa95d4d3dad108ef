CREATE SEQUENCE vorna_ven.sq_cnae_cliente;
