CREATE SEQUENCE vorna_rh.sq_codigo_re;
