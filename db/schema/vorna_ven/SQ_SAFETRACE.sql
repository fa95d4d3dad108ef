CREATE SEQUENCE vorna_ven.sq_safetrace;
