-- VORNA_VEN.PKG_ENTIDADE.TELEFONE_ENTIDADE: an entity's phone as a text:
-- its main phone row (area code and number; the first row when none is the
-- main one), else the entity's own phone; null for an unknown entity.
CREATE SCHEMA IF NOT EXISTS pkg_entidade;
CREATE OR REPLACE FUNCTION pkg_entidade.telefone_entidade(p_id_entidade numeric) RETURNS text
LANGUAGE sql STABLE AS $$
  SELECT COALESCE(
           (SELECT COALESCE(t.ddd::text, '') || t.numero_telefone::text
              FROM vorna_ven.telefone_entidade t
             WHERE t.id_entidade = p_id_entidade AND t.numero_telefone IS NOT NULL
             ORDER BY (t.tipo_telefone = 'PR') DESC, t.id_telefone_entidade LIMIT 1),
           (SELECT e.fone FROM vorna_ven.entidade e WHERE e.id_entidade = p_id_entidade))
$$;
