CREATE SEQUENCE vorna_ven.sq_tipo_tabela;
