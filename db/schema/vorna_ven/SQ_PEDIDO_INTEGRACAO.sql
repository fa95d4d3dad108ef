CREATE SEQUENCE IF NOT EXISTS vorna_ven.sq_pedido_integracao START 1;
