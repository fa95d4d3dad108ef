CREATE SEQUENCE vorna_fin.sq_cliente_etiqueta;
