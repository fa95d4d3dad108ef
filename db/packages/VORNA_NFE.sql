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


-- The contingency key of an invoice printed on security paper (FS-DA): state
-- code, issue form, the emitter's CNPJ, the total in cents (14 digits), the
-- ICMS flags (own and ST: 1 with tax, 2 without), the issue day and a mod-11
-- check digit (weights 2 to 9 from the right; 0 for a remainder under 2).
-- This module keeps no invoice total or ICMS sums: a total of zero and both
-- flags 2 (a stand-in of the invoice package's routine).
CREATE OR REPLACE FUNCTION vorna_nfe.chave_acesso_contingencia(p_id_nota_fiscal numeric) RETURNS varchar
LANGUAGE plpgsql STABLE AS $$
DECLARE
  n vorna_nfe.nota_fiscal%ROWTYPE;
  base text;
  soma int := 0;
  peso int := 2;
  resto int;
BEGIN
  SELECT * INTO n FROM vorna_nfe.nota_fiscal WHERE id_nota_fiscal = p_id_nota_fiscal;
  IF n.chave_acesso IS NULL OR length(n.chave_acesso) <> 44 THEN
    RETURN NULL;
  END IF;
  base := substr(n.chave_acesso, 1, 2) || coalesce(n.forma_emissao, 5)::text || substr(n.chave_acesso, 7, 14)
          || lpad('0', 14, '0') || '2' || '2' || to_char(coalesce(n.data_emissao, n.data_criacao, localtimestamp), 'DD');
  FOR i IN REVERSE length(base)..1 LOOP
    soma := soma + substr(base, i, 1)::int * peso;
    peso := CASE WHEN peso = 9 THEN 2 ELSE peso + 1 END;
  END LOOP;
  resto := soma % 11;
  RETURN base || CASE WHEN resto < 2 THEN 0 ELSE 11 - resto END::text;
END $$;
