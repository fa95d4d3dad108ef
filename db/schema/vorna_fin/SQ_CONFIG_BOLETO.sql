CREATE SEQUENCE IF NOT EXISTS vorna_fin.sq_config_boleto;
