-- VORNA_FIN.PKG_TITULO_RECEBER: rules of receivable titles kept in the database.
CREATE SCHEMA IF NOT EXISTS pkg_titulo_receber;

-- The number of an instalment of a receivable title: the title number, the
-- separator and the instalment written with the format. An empty separator
-- or format takes the installation's (VORNA.CONFIG_VORNA
-- SEPARADOR_PARCELA_RECEBER, default "/"; FORMATO_SUFIXO_PARCELA, default
-- "00"). A format of zeros pads the instalment to its width; "A" writes it as
-- a letter (1 = A). No instalment (null or 0): the number alone.
CREATE OR REPLACE FUNCTION pkg_titulo_receber.formatanumerotituloreceber(
  p_codigo_empresa numeric, p_numero_titulo text, p_parcela numeric,
  p_separador text, p_formato text) RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE
  sep text := nullif(p_separador, '');
  fmt text := nullif(btrim(coalesce(p_formato, '')), '');
  parc text;
BEGIN
  IF p_numero_titulo IS NULL THEN
    RETURN NULL;
  END IF;
  IF p_parcela IS NULL OR p_parcela = 0 THEN
    RETURN btrim(p_numero_titulo);
  END IF;
  IF sep IS NULL THEN
    SELECT nullif(c.separador_parcela_receber, '') INTO sep FROM vorna.config_vorna c LIMIT 1;
  END IF;
  IF fmt IS NULL THEN
    SELECT nullif(btrim(c.formato_sufixo_parcela), '') INTO fmt FROM vorna.config_vorna c LIMIT 1;
  END IF;
  sep := coalesce(sep, '/');
  fmt := coalesce(fmt, '00');
  IF upper(fmt) = 'A' AND p_parcela BETWEEN 1 AND 26 THEN
    parc := chr(64 + p_parcela::integer);
  ELSIF fmt ~ '^0+$' THEN
    parc := lpad(trunc(p_parcela)::bigint::text, length(fmt), '0');
  ELSE
    parc := trunc(p_parcela)::bigint::text;
  END IF;
  RETURN btrim(p_numero_titulo) || sep || parc;
END $$;

-- What is still open of a receivable title on a date: its amount less its
-- receipt bills until it is settled, nothing after.
CREATE OR REPLACE FUNCTION pkg_titulo_receber.valor_aberto(p_sequencial numeric, p_data timestamp DEFAULT NULL)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN r.data_baixa IS NOT NULL AND (p_data IS NULL OR r.data_baixa <= p_data) THEN 0
              ELSE greatest(coalesce(r.valor, 0) -
                            coalesce((SELECT sum(b.valor_liquido) FROM vorna_fin.recebimento_fatura b
                                       WHERE b.sequencial_titulo_receber = r.sequencial_titulo_receber
                                         AND (p_data IS NULL OR b.data <= p_data)), 0), 0) END
    FROM vorna_fin.titulo_receber r WHERE r.sequencial_titulo_receber = p_sequencial
$$;
