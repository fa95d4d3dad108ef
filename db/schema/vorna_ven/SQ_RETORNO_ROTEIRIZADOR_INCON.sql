CREATE SEQUENCE IF NOT EXISTS vorna_ven.sq_retorno_roteirizador_incon START 1;
