CREATE SEQUENCE vorna_fin.sq_credito_pagar_identificado START 1000;
