CREATE SEQUENCE IF NOT EXISTS vorna_fin.sq_cliente_documentos;
