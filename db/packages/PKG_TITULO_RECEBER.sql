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

-- What is still open of a receivable title on a date: its amount less the
-- gross amounts of its receipts until it is settled, nothing after.
CREATE OR REPLACE FUNCTION pkg_titulo_receber.valor_aberto(p_sequencial numeric, p_data timestamp DEFAULT NULL)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN r.data_baixa IS NOT NULL AND (p_data IS NULL OR r.data_baixa <= p_data) THEN 0
              ELSE greatest(coalesce(r.valor, 0) -
                            coalesce((SELECT sum(b.valor_bruto)
                                        FROM pkg_titulo_receber.recebimentos(r.sequencial_titulo_receber, p_data) b), 0),
                            0) END
    FROM vorna_fin.titulo_receber r WHERE r.sequencial_titulo_receber = p_sequencial
$$;

-- What was received of a receivable title up to a date (all its receipts
-- when no date is given): the gross amounts of its receipts.
CREATE OR REPLACE FUNCTION pkg_titulo_receber.valor_liquidado(p_sequencial numeric, p_data timestamp DEFAULT NULL,
                                                              p_indice numeric DEFAULT NULL)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce(sum(b.valor_bruto), 0) FROM pkg_titulo_receber.recebimentos(p_sequencial, p_data) b
$$;

-- What a cancellation write-off (a write-off type of TIPO 'N') took off a
-- settled title: the part of its amount not received; 0 for other titles.
CREATE OR REPLACE FUNCTION pkg_titulo_receber.valor_cancelado(p_sequencial numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT greatest(coalesce(r.valor, 0) - coalesce(r.valor_recebido, 0), 0)
                     FROM vorna_fin.titulo_receber r JOIN vorna_fin.tipo_baixa t ON t.codigo_tipo_baixa = r.codigo_tipo_baixa
                    WHERE r.sequencial_titulo_receber = p_sequencial AND r.data_baixa IS NOT NULL AND t.tipo = 'N'), 0)
$$;

-- The late charge of an open title on a date: the days after its due date
-- times the daily charge, an amount, or under the late-charge method
-- "METODO_C" a percentage of the amount; rounded at the cent half away from
-- zero. 0 until the due date and for settled titles.
CREATE OR REPLACE FUNCTION pkg_titulo_receber.valor_mora(p_sequencial numeric, p_data date DEFAULT NULL)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce((
    SELECT round(CASE WHEN upper(coalesce(c.calculo_mora, '')) = 'METODO_C'
                      THEN r.valor * coalesce(r.mora_diaria, 0) / 100 ELSE coalesce(r.mora_diaria, 0) END
                 * (coalesce(p_data, vorna.data_servidor()::date) - r.data_vencimento), 2)
      FROM vorna_fin.titulo_receber r LEFT JOIN (SELECT calculo_mora FROM vorna.config_vorna LIMIT 1) c ON true
     WHERE r.sequencial_titulo_receber = p_sequencial AND r.data_baixa IS NULL
       AND coalesce(p_data, vorna.data_servidor()::date) > r.data_vencimento), 0)
$$;

-- The fine of an open title after its due date: a percentage of the amount,
-- or under the fine method "METODO_C" the amount stored; rounded at the cent
-- half away from zero.
CREATE OR REPLACE FUNCTION pkg_titulo_receber.valor_multa(p_sequencial numeric, p_data date DEFAULT NULL)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce((
    SELECT round(CASE WHEN upper(coalesce(c.calculo_multa, '')) = 'METODO_C' THEN coalesce(r.multa, 0)
                      ELSE r.valor * coalesce(r.multa, 0) / 100 END, 2)
      FROM vorna_fin.titulo_receber r LEFT JOIN (SELECT calculo_multa FROM vorna.config_vorna LIMIT 1) c ON true
     WHERE r.sequencial_titulo_receber = p_sequencial AND r.data_baixa IS NULL
       AND coalesce(p_data, vorna.data_servidor()::date) > r.data_vencimento), 0)
$$;

-- The fine, the late charge and the amount due of a title on a date, each
-- worked out once (a list reads the three of every row it shows). The amount
-- due is what is open, with fine and late charge after the due date, less the
-- discount until its date and less the rebate. DESCONTO is a percentage of
-- what is open (rounded at the cent half away from zero), as the settlement
-- reads it; ABATIMENTO an amount taken off whatever the date. 0 for a
-- settled title. Not inlined: a list joins it row by row, in its own order,
-- computing it only for the rows it reads.
CREATE OR REPLACE FUNCTION pkg_titulo_receber.valores(p_sequencial numeric, p_data date DEFAULT NULL)
RETURNS TABLE (valor_multa numeric, valor_mora numeric, valor_atualizado numeric)
LANGUAGE plpgsql STABLE ROWS 1 AS $$
BEGIN
  RETURN QUERY
  SELECT m.multa, m.mora,
         CASE WHEN r.data_baixa IS NOT NULL THEN 0 ELSE
         greatest(a.aberto + m.multa + m.mora
                  - CASE WHEN r.data_desconto IS NOT NULL AND d.dia <= r.data_desconto
                         THEN round(a.aberto * coalesce(r.desconto, 0) / 100, 2) ELSE 0 END
                  - coalesce(r.abatimento, 0), 0) END
    FROM vorna_fin.titulo_receber r
    CROSS JOIN LATERAL (SELECT coalesce(p_data, vorna.data_servidor()::date) AS dia) d
    CROSS JOIN LATERAL (SELECT pkg_titulo_receber.valor_aberto(p_sequencial, d.dia) AS aberto) a
    CROSS JOIN LATERAL (SELECT pkg_titulo_receber.valor_multa(p_sequencial, d.dia) AS multa,
                               pkg_titulo_receber.valor_mora(p_sequencial, d.dia) AS mora) m
   WHERE r.sequencial_titulo_receber = p_sequencial;
END;
$$;

-- The amount due on a date (see valores).
CREATE OR REPLACE FUNCTION pkg_titulo_receber.valor_atualizado(p_sequencial numeric, p_data date DEFAULT NULL)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT v.valor_atualizado FROM pkg_titulo_receber.valores(p_sequencial, p_data) v
$$;

-- The instalment part of a title number (the text after its first "/" or
-- "-", up to the next one) as a number; null when it is not a whole number.
CREATE OR REPLACE FUNCTION pkg_titulo_receber.parcela(p_numero_titulo text)
RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN p ~ '^[0-9]{1,9}$' THEN p::numeric END
    FROM (SELECT btrim(split_part(replace(coalesce(p_numero_titulo, ''), '/', '-'), '-', 2)) AS p) x
$$;
