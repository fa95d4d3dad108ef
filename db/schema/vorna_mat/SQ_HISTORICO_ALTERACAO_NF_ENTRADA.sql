-- The change history's keys (rows the database writes itself start far above
-- the keys of rows loaded from elsewhere).
CREATE SEQUENCE vorna_mat.sq_historico_alteracao_nf_entrada START WITH 1000001;
