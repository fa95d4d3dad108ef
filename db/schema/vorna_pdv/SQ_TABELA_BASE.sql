CREATE SEQUENCE vorna_pdv.sq_tabela_base;
