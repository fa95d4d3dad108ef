CREATE SEQUENCE vorna_fin.sq_ocorrencia_cliente;
CREATE SEQUENCE IF NOT EXISTS vorna_fin.sq_cliente_fornecedor;
