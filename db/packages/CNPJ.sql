-- VORNA_MAT.CNPJ: 'S' for a valid CNPJ, 'N' otherwise. The text may carry
-- its mask (".", "/", "-", blanks). Since July 2026 the first twelve
-- positions may also be capital letters; each character is worth its code
-- minus 48 in the modulo-11 sums (a digit its own value). The two check
-- digits stay digits. Fourteen equal characters are refused.
CREATE OR REPLACE FUNCTION vorna_mat.cnpj(p_cnpj text) RETURNS varchar
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  c     text := regexp_replace(coalesce(p_cnpj, ''), '[./ -]', '', 'g');
  soma  integer;
  peso  integer;
  dv    integer;
  n     integer;
  i     integer;
BEGIN
  IF c !~ '^[0-9A-Z]{12}[0-9]{2}$' OR c = repeat(left(c, 1), 14) THEN
    RETURN 'N';
  END IF;
  FOR n IN 12..13 LOOP
    soma := 0;
    peso := 2;
    FOR i IN REVERSE n..1 LOOP
      soma := soma + (ascii(substr(c, i, 1)) - 48) * peso;
      peso := CASE WHEN peso = 9 THEN 2 ELSE peso + 1 END;
    END LOOP;
    dv := CASE WHEN soma % 11 < 2 THEN 0 ELSE 11 - soma % 11 END;
    IF dv <> ascii(substr(c, n + 1, 1)) - 48 THEN
      RETURN 'N';
    END IF;
  END LOOP;
  RETURN 'S';
END $$;

-- VORNA.FORMATA_CNPJ / FORMATA_CPF: the number with its usual mask when it
-- has the length of one; any other text as it is.
CREATE OR REPLACE FUNCTION vorna.formata_cnpj(p_cnpj text) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN c ~ '^[0-9A-Z]{12}[0-9]{2}$'
              THEN substr(c, 1, 2) || '.' || substr(c, 3, 3) || '.' || substr(c, 6, 3) || '/' ||
                   substr(c, 9, 4) || '-' || substr(c, 13, 2)
              ELSE p_cnpj END
    FROM (SELECT regexp_replace(coalesce(p_cnpj, ''), '[./ -]', '', 'g') AS c) x
$$;

CREATE OR REPLACE FUNCTION vorna.formata_cpf(p_cpf text) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN c ~ '^[0-9]{11}$'
              THEN substr(c, 1, 3) || '.' || substr(c, 4, 3) || '.' || substr(c, 7, 3) || '-' || substr(c, 10, 2)
              ELSE p_cpf END
    FROM (SELECT regexp_replace(coalesce(p_cpf, ''), '[.\- ]', '', 'g') AS c) x
$$;
