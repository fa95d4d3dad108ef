CREATE SEQUENCE vorna.sq_preferencia_usuario;
