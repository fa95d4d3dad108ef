-- VORNA_FIS.PKG_FECHAMENTO: accounting period closing.
CREATE SCHEMA IF NOT EXISTS pkg_fechamento;

-- "S" when the company's accounting period holding the date is closed, "N"
-- otherwise. The table, key and kind name the document asking (the stand-in
-- closes whole periods, whatever the document).
CREATE OR REPLACE FUNCTION pkg_fechamento.consulta_fechamento(
  p_codigo_empresa numeric, p_data timestamp, p_tabela text, p_chave numeric, p_tipo text) RETURNS text
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN EXISTS (
    SELECT 1 FROM vorna_fis.fechamento_contabil f
     WHERE f.codigo_empresa = p_codigo_empresa
       AND p_data::date BETWEEN f.data_inicial AND f.data_final)
  THEN 'S' ELSE 'N' END;
$$;
