CREATE SEQUENCE vorna_fin.sq_transacao_pagar_efetuada START 1000;
