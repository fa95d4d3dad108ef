-- The warehouses in use.
CREATE OR REPLACE VIEW vorna_mat.v_almoxarifado AS
SELECT a.codigo_almoxarifado, a.codigo_empresa, a.descricao AS nome
  FROM vorna_mat.almoxarifado a
 WHERE COALESCE(a.ativo, 1) = 1;
