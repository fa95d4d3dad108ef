CREATE SEQUENCE vorna_fis.sq_seguradora;
