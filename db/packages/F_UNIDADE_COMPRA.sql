-- Units of a material bought. The purchase unit is the unit the supplier
-- sells the material in (its MATERIAL_FORNECEDOR row), else the material's
-- own unit, for an incoming invoice (its supplier) as for a purchase order;
-- a purchase unit's factor is FATOR of its CONVERSAO_UNIDADE row (stock
-- units per purchase unit), 1 for the stock unit or a unit without a
-- conversion.
CREATE OR REPLACE FUNCTION vorna_mat.unidade_compra_fornecedor(p_codigo_material numeric, p_codigo_fornecedor numeric)
RETURNS varchar LANGUAGE sql STABLE AS $$
  SELECT COALESCE(
           (SELECT mf.codigo_unidade_medida FROM vorna_mat.material_fornecedor mf
             WHERE mf.codigo_fornecedor = p_codigo_fornecedor AND mf.codigo_material = p_codigo_material
               AND mf.codigo_unidade_medida IS NOT NULL),
           (SELECT COALESCE(m.codigo_unidade_medida, m.unidade) FROM vorna_mat.material m
             WHERE m.codigo_material = p_codigo_material))::varchar
$$;

CREATE OR REPLACE FUNCTION vorna_mat.f_unidade_compra(p_sequencial_nota_entrada numeric, p_codigo_material numeric)
RETURNS varchar LANGUAGE sql STABLE AS $$
  SELECT vorna_mat.unidade_compra_fornecedor(p_codigo_material,
           (SELECT n.codigo_fornecedor FROM vorna_mat.nota_entrada n WHERE n.sequencial_nota_entrada = p_sequencial_nota_entrada))
$$;

CREATE OR REPLACE FUNCTION vorna_mat.f_fator_conversao_compra(p_codigo_material numeric, p_unidade varchar)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT COALESCE((SELECT c.fator FROM vorna_mat.conversao_unidade c
                    WHERE c.codigo_material = p_codigo_material AND c.unidade_medida_conversao = p_unidade), 1)
$$;

-- VORNA_MAT.PKG_CONTA_CORRENTE_ESTOQUE: a quantity in a unit of the material
-- in stock units.
CREATE SCHEMA IF NOT EXISTS pkg_conta_corrente_estoque;
CREATE OR REPLACE FUNCTION pkg_conta_corrente_estoque.quantidade_convertida(p_codigo_material numeric,
                                                                            p_quantidade numeric, p_unidade varchar)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT round(p_quantidade * vorna_mat.f_fator_conversao_compra(p_codigo_material, p_unidade), 4)
$$;

-- VORNA_VEN.PKG_CONTA_CORRENTE_PRODUTO: a quantity of a product in the stock
-- units of its material.
CREATE SCHEMA IF NOT EXISTS pkg_conta_corrente_produto;
CREATE OR REPLACE FUNCTION pkg_conta_corrente_produto.quantidade_convertida(p_sequencial_produto numeric,
                                                                            p_quantidade numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT round(p_quantidade * COALESCE((SELECT p.fator_conversao_estoque FROM vorna_ven.produto p
                                          WHERE p.sequencial_produto = p_sequencial_produto), 1), 4)
$$;

-- "B" when the registry row is blocked; kind "M" is a material.
CREATE OR REPLACE FUNCTION vorna.verifica_bloqueio(p_codigo numeric, p_tipo varchar)
RETURNS varchar LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN p_tipo = 'M' AND EXISTS (SELECT 1 FROM vorna_mat.material m
                                              WHERE m.codigo_material = p_codigo AND COALESCE(m.bloqueado, 0) = 1)
              THEN 'B' ELSE 'L' END::varchar
$$;
