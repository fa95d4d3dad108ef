CREATE SEQUENCE vorna_coop.sq_cooperado;
