-- A supplier's materials with the material's name, family and group.
CREATE OR REPLACE VIEW vorna_mat.v_material_fornecedor AS
SELECT mf.sequencial_material_fornecedor, mf.codigo_fornecedor, mf.codigo_material, mf.codigo_unidade_medida,
       mf.codigo_material_fornecedor, mf.descricao, mf.categoria, mf.subcategoria, mf.grupo, mf.subgrupo,
       m.nome AS nome_material, m.codigo_familia AS codigo_familia_material,
       m.codigo_grupo AS codigo_grupo_material
  FROM vorna_mat.material_fornecedor mf
  JOIN vorna_mat.material m ON m.codigo_material = mf.codigo_material;
