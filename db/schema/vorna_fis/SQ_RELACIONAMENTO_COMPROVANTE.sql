CREATE SEQUENCE vorna_fis.sq_relacionamento_comprovante START 1000;
