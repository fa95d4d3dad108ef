CREATE SEQUENCE vorna_mat.sq_integracao_log;
