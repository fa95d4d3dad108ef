CREATE SEQUENCE vorna_fis.sq_comp_retencao_iva START 1000;
