-- VORNA_FIN.PKG_CLIENTE.SIF_BLOQUEADO: the SIF codes refused for one of a
-- client's product lines, in ascending order, separated by ", " (null
-- when there is none).
CREATE SCHEMA IF NOT EXISTS pkg_cliente;

CREATE OR REPLACE FUNCTION pkg_cliente.sif_bloqueado(p_id_linha_cliente numeric) RETURNS text
LANGUAGE sql STABLE AS $$
  SELECT string_agg(r.codigo_sif::text, ', ' ORDER BY r.codigo_sif)
    FROM vorna_ven.restricao_sif_cliente r
   WHERE r.id_linha_cliente = p_id_linha_cliente
$$;
