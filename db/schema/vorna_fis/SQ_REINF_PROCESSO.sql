CREATE SEQUENCE vorna_fis.sq_reinf_processo;
