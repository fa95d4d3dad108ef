CREATE SEQUENCE IF NOT EXISTS vorna_fin.sq_titulo_receber_observacao;
