CREATE SEQUENCE IF NOT EXISTS vorna_ven.sq_retorno_roteirizador_pedido START 1;
