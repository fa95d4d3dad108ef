CREATE SEQUENCE IF NOT EXISTS vorna_fin.sq_banco_produto_financeiro;
