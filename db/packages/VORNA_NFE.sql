-- Functions of the invoice schema: the text of a situation.
CREATE OR REPLACE FUNCTION vorna_nfe.descricao_situacao(situacao text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE upper(trim(situacao))
           WHEN 'D' THEN 'Em Digitação'
           WHEN 'P' THEN 'Processamento'
           WHEN 'A' THEN 'Autorizada'
           WHEN 'C' THEN 'Cancelada'
           WHEN 'G' THEN 'Denegada'
           WHEN 'E' THEN 'Encerrada'
           WHEN 'R' THEN 'Em Digitação'
           ELSE situacao END
$$;
-- (the emission form's text is the schema's descricao_forma_emissao)

