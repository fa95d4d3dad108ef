CREATE SEQUENCE vorna_pdv.sq_numero_lote_nfe;
