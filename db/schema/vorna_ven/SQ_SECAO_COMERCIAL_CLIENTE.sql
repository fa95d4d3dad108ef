CREATE SEQUENCE IF NOT EXISTS vorna_ven.sq_secao_comercial_cliente;
