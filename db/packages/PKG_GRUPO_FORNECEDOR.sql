-- VORNA_MAT.PKG_GRUPO_FORNECEDOR
CREATE SCHEMA IF NOT EXISTS pkg_grupo_fornecedor;

-- Links families and groups to a supplier: the given family and group; every
-- active group of the family not yet linked when the group is 0; every active
-- family and group not yet linked when the family is 0. Links already there
-- stay as they are.
CREATE OR REPLACE FUNCTION pkg_grupo_fornecedor.incluir(p_codigo_familia numeric, p_codigo_fornecedor numeric,
                                                        p_codigo_grupo numeric)
RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
  n integer;
BEGIN
  INSERT INTO vorna_mat.grupo_fornecedor (codigo_fornecedor, codigo_familia, codigo_grupo)
  SELECT p_codigo_fornecedor, g.codigo_familia, g.codigo_grupo
    FROM vorna_mat.grupo g
   WHERE (coalesce(p_codigo_familia, 0) = 0 OR g.codigo_familia = p_codigo_familia)
     AND (coalesce(p_codigo_grupo, 0) = 0 OR g.codigo_grupo = p_codigo_grupo)
     AND (g.ativo = 1 OR coalesce(p_codigo_grupo, 0) <> 0)
     AND NOT EXISTS (SELECT 1 FROM vorna_mat.grupo_fornecedor x
                      WHERE x.codigo_fornecedor = p_codigo_fornecedor
                        AND x.codigo_familia = g.codigo_familia AND x.codigo_grupo = g.codigo_grupo)
   ORDER BY g.codigo_familia, g.codigo_grupo;
  GET DIAGNOSTICS n = ROW_COUNT;
  RETURN n;
END $$;
