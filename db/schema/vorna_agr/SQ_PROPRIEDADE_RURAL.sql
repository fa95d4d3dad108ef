CREATE SEQUENCE vorna_agr.sq_propriedade_rural;
CREATE SEQUENCE vorna_agr.sq_posto_coleta;
