-- VORNA_FIN.PKG_TITULO_PAGAR: rules of payable titles kept in the database.
CREATE SCHEMA IF NOT EXISTS pkg_titulo_pagar;

-- 1 when the due date of the title was released below the minimum payment
-- term (a row of VORNA_FIN.LIBERACAO_VENCIMENTO_PAGAR for the title and the
-- user, or for every user), 0 otherwise.
CREATE OR REPLACE FUNCTION pkg_titulo_pagar.liberacaovencimentopagar(
  codigo_empresa numeric, codigo_fornecedor numeric, numero_titulo text,
  usuario_liberado text, data_vencimento date) RETURNS integer
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN EXISTS (
    SELECT 1 FROM vorna_fin.liberacao_vencimento_pagar l
     WHERE l.codigo_empresa = $1
       AND l.codigo_fornecedor = $2
       AND btrim(l.numero_titulo) = btrim($3)
       AND l.data_vencimento = $5
       AND (l.usuario_liberado IS NULL OR upper(btrim(l.usuario_liberado)) = upper(btrim($4))))
  THEN 1 ELSE 0 END;
$$;
