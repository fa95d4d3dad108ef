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
           WHEN 'B' THEN 'Não Transmitido'
           ELSE situacao END
$$;

-- Only the digits of a text.
CREATE OR REPLACE FUNCTION vorna_pdv.so_numero(texto text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
  SELECT regexp_replace(coalesce(texto, ''), '[^0-9]', '', 'g')
$$;

-- An amount or quantity of the coupon's TX2: the given decimals, a point as
-- separator, no thousands separator. STABLE as to_char is: the server then
-- inlines it into the tag queries.
CREATE OR REPLACE FUNCTION vorna_pdv.format_valor_nfce(valor numeric, decimais integer) RETURNS text
LANGUAGE sql STABLE AS $$
  SELECT trim(replace(to_char(round(valor, decimais),
                              'FM999999999990' || CASE WHEN decimais > 0 THEN '.' || repeat('0', decimais) ELSE '' END),
                      ',', '.'))
$$;

-- A date-time of the coupon's TX2: "YYYY-MM-DDTHH24:MI:SS" and the session's offset ("-03:00").
CREATE OR REPLACE FUNCTION vorna_pdv.format_date_nfce(data timestamp) RETURNS text
LANGUAGE sql STABLE AS $$
  SELECT to_char(data::timestamptz, 'YYYY-MM-DD"T"HH24:MI:SSTZH:TZM')
$$;

-- The coupon's payment indicator of layout 3.10: 0 in cash, 1 on credit (a
-- receipt of store credit, SEFAZ code 05), 2 other (no receipt).
CREATE OR REPLACE FUNCTION vorna_pdv.retorna_forma_pgto_nfce(p_id_cupom numeric) RETURNS text
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN count(*) = 0 THEN '2'
              WHEN bool_or(f.codigo_forma_pgto_sefaz = '05') THEN '1'
              ELSE '0' END
    FROM vorna_pdv.cupom_recebimento r
    LEFT JOIN vorna_pdv.forma_pagamento f ON f.id_forma_pagamento = r.id_forma_pagamento
   WHERE r.id_cupom = p_id_cupom
$$;
