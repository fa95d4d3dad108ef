CREATE SEQUENCE vorna_fin.sq_transacao_titulo_pagar START 1000;
