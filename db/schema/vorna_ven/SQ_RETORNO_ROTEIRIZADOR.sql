CREATE SEQUENCE IF NOT EXISTS vorna_ven.sq_retorno_roteirizador START 1;
