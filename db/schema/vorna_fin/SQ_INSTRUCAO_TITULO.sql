CREATE SEQUENCE vorna_fin.sq_instrucao_titulo;
