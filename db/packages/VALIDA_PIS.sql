-- VORNA.VALIDA_PIS: 1 when the PIS/PASEP number (punctuation ignored) has
-- eleven digits and its last one is the check digit of the first ten:
-- weights 3, 2, 9, 8, 7, 6, 5, 4, 3, 2; 11 minus the sum's remainder by 11,
-- 0 when that gives 10 or 11. Otherwise 0.
CREATE OR REPLACE FUNCTION vorna.valida_pis(p_numero text) RETURNS integer
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  d     text := regexp_replace(coalesce(p_numero, ''), '[^0-9]', '', 'g');
  pesos int[] := ARRAY[3, 2, 9, 8, 7, 6, 5, 4, 3, 2];
  soma  int := 0;
  dv    int;
BEGIN
  IF length(d) <> 11 OR regexp_replace(p_numero, '[0-9./ -]', '', 'g') <> '' THEN
    RETURN 0;
  END IF;
  FOR i IN 1..10 LOOP
    soma := soma + substr(d, i, 1)::int * pesos[i];
  END LOOP;
  dv := 11 - soma % 11;
  IF dv >= 10 THEN
    dv := 0;
  END IF;
  RETURN CASE WHEN dv = substr(d, 11, 1)::int THEN 1 ELSE 0 END;
END $$;
