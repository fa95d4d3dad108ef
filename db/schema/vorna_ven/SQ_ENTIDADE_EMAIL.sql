-- Keys of the entities' e-mail addresses.
CREATE SEQUENCE vorna_ven.sq_entidade_email START 1;
