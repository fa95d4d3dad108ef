CREATE SEQUENCE vorna_fin.sq_titulo_pagar;
