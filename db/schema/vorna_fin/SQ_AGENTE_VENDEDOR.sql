CREATE SEQUENCE vorna_fin.sq_agente_vendedor;
CREATE SEQUENCE vorna_fin.sq_suplente;
