-- An amount in words, in Portuguese, as trade bills and invoices print it
-- ("mil e duzentos reais e cinco centavos"): the amount rounded to the cent
-- half away from zero, the sign ignored; "zero reais" for 0. Between classes
-- "e" only before a last class below a hundred or of whole hundreds; "mil",
-- never "um mil"; "de reais" after whole millions.
CREATE OR REPLACE FUNCTION vorna.extenso_grupo(p_n integer) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  unidades text[] := ARRAY['um', 'dois', 'três', 'quatro', 'cinco', 'seis', 'sete', 'oito', 'nove', 'dez', 'onze',
                           'doze', 'treze', 'quatorze', 'quinze', 'dezesseis', 'dezessete', 'dezoito', 'dezenove'];
  dezenas text[] := ARRAY['', 'vinte', 'trinta', 'quarenta', 'cinquenta', 'sessenta', 'setenta', 'oitenta', 'noventa'];
  centenas text[] := ARRAY['cento', 'duzentos', 'trezentos', 'quatrocentos', 'quinhentos', 'seiscentos', 'setecentos',
                           'oitocentos', 'novecentos'];
  partes text[] := ARRAY[]::text[];
  resto integer := p_n % 100;
BEGIN
  IF p_n = 100 THEN
    RETURN 'cem';
  END IF;
  IF p_n >= 100 THEN
    partes := partes || centenas[p_n / 100];
  END IF;
  IF resto >= 20 THEN
    partes := partes || dezenas[resto / 10];
    IF resto % 10 > 0 THEN
      partes := partes || unidades[resto % 10];
    END IF;
  ELSIF resto > 0 THEN
    partes := partes || unidades[resto];
  END IF;
  RETURN array_to_string(partes, ' e ');
END $$;

CREATE OR REPLACE FUNCTION vorna.extenso(p_valor numeric) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  singular text[] := ARRAY['mil', 'milhão', 'bilhão', 'trilhão', 'quatrilhão', 'quintilhão'];
  plural text[] := ARRAY['mil', 'milhões', 'bilhões', 'trilhões', 'quatrilhões', 'quintilhões'];
  centavos numeric := round(abs(coalesce(p_valor, 0)) * 100);
  inteiro numeric := trunc(centavos / 100);
  cents integer := (centavos % 100)::integer;
  grupos integer[] := ARRAY[]::integer[];   -- lowest first
  n numeric := inteiro;
  texto text := '';
  parte text;
  g integer;
  ultimo boolean;
BEGIN
  WHILE n > 0 LOOP
    grupos := grupos || (n % 1000)::integer;
    n := trunc(n / 1000);
  END LOOP;
  FOR i IN REVERSE coalesce(array_length(grupos, 1), 0)..1 LOOP
    g := grupos[i];
    CONTINUE WHEN g = 0;
    IF i = 2 AND g = 1 THEN
      parte := 'mil';
    ELSIF i = 1 THEN
      parte := vorna.extenso_grupo(g);
    ELSE
      parte := vorna.extenso_grupo(g) || ' ' || CASE WHEN g = 1 THEN singular[i - 1] ELSE plural[i - 1] END;
    END IF;
    IF texto <> '' THEN
      ultimo := true;
      FOR j IN 1..i - 1 LOOP
        IF grupos[j] <> 0 THEN
          ultimo := false;
        END IF;
      END LOOP;
      texto := texto || CASE WHEN ultimo AND (g < 100 OR g % 100 = 0) THEN ' e ' ELSE ' ' END;
    END IF;
    texto := texto || parte;
  END LOOP;
  IF inteiro > 0 THEN
    IF inteiro >= 1000000 AND inteiro % 1000000 = 0 THEN
      texto := texto || ' de';
    END IF;
    texto := texto || CASE WHEN inteiro = 1 THEN ' real' ELSE ' reais' END;
  END IF;
  IF cents > 0 THEN
    IF texto <> '' THEN
      texto := texto || ' e ';
    END IF;
    texto := texto || vorna.extenso_grupo(cents) || CASE WHEN cents = 1 THEN ' centavo' ELSE ' centavos' END;
  END IF;
  IF texto = '' THEN
    texto := 'zero reais';
  END IF;
  RETURN texto;
END $$;
