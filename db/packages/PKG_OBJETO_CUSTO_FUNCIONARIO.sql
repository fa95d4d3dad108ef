-- VORNA_GER.PKG_OBJETO_CUSTO_FUNCIONARIO: cost objects of the staff.
CREATE SCHEMA IF NOT EXISTS pkg_objeto_custo_funcionario;

-- The level of a classification in the cost-object tree: 0 for a top one
-- ("1"), one more for each further dotted part ("1.02" is 1, "1.02.003" 2);
-- 0 for an empty one.
CREATE OR REPLACE FUNCTION pkg_objeto_custo_funcionario.nivel(p_classificacao text) RETURNS integer
LANGUAGE sql IMMUTABLE AS $$
  SELECT greatest(coalesce(array_length(string_to_array(trim(both '.' from trim(p_classificacao)), '.'), 1), 1) - 1, 0)
$$;
