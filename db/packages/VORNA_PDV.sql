-- Functions of the point-of-sale schema.

-- A date text as the library writes it ("dd/mm/yyyy hh24:mi:ss", or the date alone).
CREATE OR REPLACE FUNCTION vorna_pdv.format_date_pdv(texto text) RETURNS timestamp(0)
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN nullif(trim(texto), '') IS NULL THEN NULL
              WHEN length(trim(texto)) <= 10 THEN to_timestamp(trim(texto), 'DD/MM/YYYY')::timestamp(0)
              ELSE to_timestamp(trim(texto), 'DD/MM/YYYY HH24:MI:SS')::timestamp(0) END
$$;

-- The date from which a technical note applies (NULL when none is known).
CREATE OR REPLACE FUNCTION vorna_pdv.datavigencianotatecnica(codtecnico text, empresa numeric,
                                                             modelo_documento text, versao numeric,
                                                             ambiente text) RETURNS date
LANGUAGE sql STABLE AS $$
  SELECT data_vigencia FROM vorna_pdv.vigencia_nota_tecnica
   WHERE codigo_tecnico = codtecnico AND codigo_empresa = empresa
     AND modelo_documento = datavigencianotatecnica.modelo_documento
     AND versao = datavigencianotatecnica.versao AND ambiente = datavigencianotatecnica.ambiente
$$;

-- The text of a coupon's situation.
CREATE OR REPLACE FUNCTION vorna_pdv.descricao_situacao(situacao text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE upper(trim(situacao))
           WHEN 'D' THEN 'Em Digitação'
           WHEN 'P' THEN 'Em Processamento'
           WHEN 'A' THEN 'Autorizada'
           WHEN 'G' THEN 'Denegada'
           WHEN 'C' THEN 'Cancelada'
           WHEN 'R' THEN 'Em Digitação'
           ELSE situacao END
$$;

-- Only the digits of a text.
CREATE OR REPLACE FUNCTION vorna_pdv.so_numero(texto text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
  SELECT regexp_replace(coalesce(texto, ''), '[^0-9]', '', 'g')
$$;
