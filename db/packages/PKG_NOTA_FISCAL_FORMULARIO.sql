-- Paper-form invoices: the cancellation that tells the whole invoice from its
-- paper form, and the amount in English words their templates print.

-- p_reimprime 0 cancels the invoice itself ('C', as the four-argument form);
-- 1 cancels only the printed form: the invoice goes back to keying ('D') to
-- be printed again, its justification kept. Only a printed invoice ('A') has a
-- form to cancel.
CREATE OR REPLACE FUNCTION pkg_nota_fiscal.cancelar_nfe(p_id_nota_fiscal numeric, p_data_cancelamento timestamp,
                                                        p_justificativa text, p_protocolo text, p_reimprime integer)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  v_situacao text;
BEGIN
  IF coalesce(p_reimprime, 0) <> 1 THEN
    PERFORM pkg_nota_fiscal.cancelar_nfe(p_id_nota_fiscal, p_data_cancelamento, p_justificativa, p_protocolo);
    RETURN;
  END IF;
  SELECT situacao INTO v_situacao FROM vorna_nfe.nota_fiscal WHERE id_nota_fiscal = p_id_nota_fiscal FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Nota fiscal % não encontrada', p_id_nota_fiscal;
  END IF;
  IF v_situacao IS DISTINCT FROM 'A' THEN
    RAISE EXCEPTION 'Somente o formulário de notas impressas pode ser cancelado';
  END IF;
  UPDATE vorna_nfe.nota_fiscal
     SET situacao = 'D', justificativa_cancelamento = p_justificativa
   WHERE id_nota_fiscal = p_id_nota_fiscal;
END $$;

-- 1 to 999 in English words ("two hundred forty-five").
CREATE OR REPLACE FUNCTION vorna.extenso_ingles_centenas(n integer) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  unidades text[] := ARRAY['one','two','three','four','five','six','seven','eight','nine','ten','eleven','twelve',
                           'thirteen','fourteen','fifteen','sixteen','seventeen','eighteen','nineteen'];
  dezenas text[] := ARRAY['','twenty','thirty','forty','fifty','sixty','seventy','eighty','ninety'];
  c integer := n / 100;
  r integer := n % 100;
  t text := '';
BEGIN
  IF c > 0 THEN
    t := unidades[c] || ' hundred';
  END IF;
  IF r > 0 THEN
    t := btrim(t || ' ' || CASE WHEN r < 20 THEN unidades[r]
                                WHEN r % 10 = 0 THEN dezenas[r / 10]
                                ELSE dezenas[r / 10] || '-' || unidades[r % 10] END);
  END IF;
  RETURN t;
END $$;

-- An amount in English words with the currency's name after it, as the Spanish
-- one: whole units in words, the cents (rounded half away from zero), when any,
-- as "and NN/100"; the sign is ignored.
CREATE OR REPLACE FUNCTION vorna.extenso_ingles(p_valor numeric, p_moeda text DEFAULT '')
RETURNS text LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  escalas text[] := ARRAY['thousand', 'million', 'billion', 'trillion'];
  centavos numeric := round(abs(coalesce(p_valor, 0)) * 100);
  n numeric := trunc(centavos / 100);
  cents integer := (centavos % 100)::integer;
  texto text := '';
  g integer;
  i integer := 0;
BEGIN
  IF n = 0 THEN
    texto := 'zero';
  END IF;
  WHILE n > 0 LOOP
    g := (n % 1000)::integer;
    IF g > 0 THEN
      texto := btrim(vorna.extenso_ingles_centenas(g) || CASE WHEN i > 0 THEN ' ' || escalas[i] ELSE '' END
                     || ' ' || texto);
    END IF;
    n := trunc(n / 1000);
    i := i + 1;
  END LOOP;
  IF cents > 0 THEN
    texto := texto || ' and ' || lpad(cents::text, 2, '0') || '/100';
  END IF;
  RETURN btrim(texto || ' ' || coalesce(p_moeda, ''));
END $$;
