CREATE OR REPLACE VIEW vorna_fis.v_cte_unidade_medida AS
SELECT codigo_unidade_medida, descricao FROM vorna_fis.cte_unidade_medida;
