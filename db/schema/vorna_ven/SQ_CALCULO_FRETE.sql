CREATE SEQUENCE vorna_ven.sq_calculo_frete;
