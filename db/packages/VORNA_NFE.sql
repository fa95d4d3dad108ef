-- Functions of the invoice schema: the texts of a situation and of an emission form.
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

CREATE OR REPLACE FUNCTION vorna_nfe.descricao_forma_emissao(codigo numeric) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE codigo
           WHEN 1 THEN 'Normal'
           WHEN 2 THEN 'Contingência FS'
           WHEN 3 THEN 'Contingência SCAN'
           WHEN 4 THEN 'Contingência DPEC'
           WHEN 5 THEN 'Contingência FS-DA'
           WHEN 6 THEN 'Contingência SVC-AN'
           WHEN 7 THEN 'Contingência SVC-RS'
           WHEN 9 THEN 'Contingência off-line'
           ELSE NULL END
$$;
