CREATE SEQUENCE IF NOT EXISTS vorna_fin.sq_tipo_cadastro_documento;
