-- VORNA_FIS.PKG_COMPROVANTE_RETENCAO_IVA: the IVA retention of payable titles
-- (country 5860) and the voucher a payment issues for it. A title of a
-- supplier subject to retention retains the company's rates of the IVA it
-- includes; the retention counts only when the transaction's total reaches
-- the company's floor. No routine commits.
CREATE SCHEMA IF NOT EXISTS pkg_comprovante_retencao_iva;

-- The retention of one title, in cents, by rate (5 % and 10 %).
CREATE OR REPLACE FUNCTION pkg_comprovante_retencao_iva.retencao_titulo(p_titulo numeric, OUT r5 numeric, OUT r10 numeric)
LANGUAGE sql STABLE AS $$
  SELECT coalesce(round(coalesce(t.valor_iva5, 0) * coalesce(p.retencao_aliquota_5, 0) / 100, 2), 0),
         coalesce(round(coalesce(t.valor_iva10, 0) * coalesce(p.retencao_aliquota_10, 0) / 100, 2), 0)
    FROM vorna_fin.titulo_pagar t
    JOIN vorna_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor AND coalesce(f.sujeito_retencao_iva, 0) = 1
    JOIN vorna_fis.parametro_retencao_iva p ON p.codigo_empresa = t.codigo_empresa
   WHERE t.sequencial_titulo_pagar = p_titulo;
$$;

-- The retention of a title in a write-off in progress (its work lines):
-- nothing while the transaction's retention stays below the floor.
CREATE OR REPLACE FUNCTION pkg_comprovante_retencao_iva.valor_retencao_titulo(p_titulo numeric, p_transacao numeric,
                                                                              p_data date DEFAULT NULL,
                                                                              p_flag numeric DEFAULT 1)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN tot.total > 0 AND tot.total >= coalesce(tot.piso, 0)
              THEN coalesce((SELECT r.r5 + r.r10 FROM pkg_comprovante_retencao_iva.retencao_titulo(p_titulo) r), 0)
              ELSE 0 END
    FROM (SELECT coalesce(sum(r.r5 + r.r10), 0) AS total,
                 max(p.valor_piso_retencao) AS piso
            FROM vorna_fin.temp_transacao_titulo_pagar w
            JOIN vorna_fin.titulo_pagar t ON t.sequencial_titulo_pagar = w.sequencial_titulo_pagar
            LEFT JOIN vorna_fis.parametro_retencao_iva p ON p.codigo_empresa = t.codigo_empresa
            CROSS JOIN LATERAL pkg_comprovante_retencao_iva.retencao_titulo(w.sequencial_titulo_pagar) r
           WHERE w.id_transacao_pagamento = p_transacao) tot;
$$;

-- The retention of a whole write-off in progress.
CREATE OR REPLACE FUNCTION pkg_comprovante_retencao_iva.valor_liquidacao_retencao(p_transacao numeric,
                                                                                  p_data date DEFAULT NULL)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce(sum(pkg_comprovante_retencao_iva.valor_retencao_titulo(w.sequencial_titulo_pagar, p_transacao)), 0)
    FROM vorna_fin.temp_transacao_titulo_pagar w WHERE w.id_transacao_pagamento = p_transacao;
$$;

-- The numbers of the titles a voucher covers (its transactions' stored lines).
CREATE OR REPLACE FUNCTION pkg_comprovante_retencao_iva.retorna_titulos_comprovante(p_comprovante numeric)
RETURNS text LANGUAGE sql STABLE AS $$
  SELECT string_agg(DISTINCT btrim(t.numero_titulo), ', ')
    FROM vorna_fis.relacionamento_comprovante rc
    JOIN vorna_fin.transacao_titulo_pagar l ON l.id_transacao_pagamento = rc.id_transacao_pagamento
    JOIN vorna_fin.titulo_pagar t ON t.sequencial_titulo_pagar = l.sequencial_titulo_pagar
   WHERE rc.id_comprovante_retencao = p_comprovante;
$$;

-- Fills the amounts of the vouchers related to a payment transaction from
-- the stored lines of every transaction each voucher covers.
CREATE OR REPLACE FUNCTION pkg_comprovante_retencao_iva.gerar_comprovante_retencao_iva(p_id_transacao_pagamento numeric,
                                                                                       p_codigo_fornecedor numeric,
                                                                                       p_data_base date)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  c record;
  v record;
BEGIN
  IF p_id_transacao_pagamento IS NULL THEN
    RAISE EXCEPTION 'Comprovante de retenção sem transação de pagamento relacionada.';
  END IF;
  FOR c IN SELECT DISTINCT rc.id_comprovante_retencao FROM vorna_fis.relacionamento_comprovante rc
            WHERE rc.id_transacao_pagamento = p_id_transacao_pagamento LOOP
    SELECT coalesce(sum(r.r5), 0) AS r5, coalesce(sum(r.r10), 0) AS r10,
           coalesce(sum(coalesce(t.valor_iva5, 0) + coalesce(t.valor_iva10, 0)), 0) AS iva,
           coalesce(sum(t.valor), 0) AS total, max(t.codigo_empresa) AS empresa
      INTO v
      FROM (SELECT DISTINCT l.sequencial_titulo_pagar
              FROM vorna_fis.relacionamento_comprovante rc
              JOIN vorna_fin.transacao_titulo_pagar l ON l.id_transacao_pagamento = rc.id_transacao_pagamento
             WHERE rc.id_comprovante_retencao = c.id_comprovante_retencao) x
      JOIN vorna_fin.titulo_pagar t ON t.sequencial_titulo_pagar = x.sequencial_titulo_pagar
      CROSS JOIN LATERAL pkg_comprovante_retencao_iva.retencao_titulo(t.sequencial_titulo_pagar) r;
    UPDATE vorna_fis.comprovante_retencao_iva
       SET valor_retencao5 = v.r5, valor_retencao10 = v.r10, valor_total_retencao = v.r5 + v.r10,
           iva_incluido = v.iva, valor_total_transacao = v.total, codigo_empresa = v.empresa,
           codigo_fornecedor = coalesce(codigo_fornecedor, p_codigo_fornecedor)
     WHERE id_relacionamento_retencao_iva = c.id_comprovante_retencao;
  END LOOP;
END;
$$;

-- An amount in Spanish words, with the currency's name after it (whole units;
-- the cents, when any, as "con NN/100").
CREATE OR REPLACE FUNCTION vorna.extenso_espanhol(p_valor numeric, p_moeda text DEFAULT '')
RETURNS text LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  unidades text[] := ARRAY['uno','dos','tres','cuatro','cinco','seis','siete','ocho','nueve','diez','once','doce',
                           'trece','catorce','quince','dieciséis','diecisiete','dieciocho','diecinueve','veinte',
                           'veintiuno','veintidós','veintitrés','veinticuatro','veinticinco','veintiséis',
                           'veintisiete','veintiocho','veintinueve'];
  decenas text[] := ARRAY['','','treinta','cuarenta','cincuenta','sesenta','setenta','ochenta','noventa'];
  centenas text[] := ARRAY['ciento','doscientos','trescientos','cuatrocientos','quinientos','seiscientos',
                           'setecientos','ochocientos','novecientos'];
  entero bigint := trunc(abs(coalesce(p_valor, 0)))::bigint;
  centavos integer := round((abs(coalesce(p_valor, 0)) - trunc(abs(coalesce(p_valor, 0)))) * 100)::integer;
  resultado text := '';
  grupo integer;
  millones bigint;
  miles integer;
BEGIN
  IF entero = 0 THEN
    resultado := 'cero';
  END IF;
  millones := entero / 1000000;
  miles := ((entero / 1000) % 1000)::integer;
  grupo := (entero % 1000)::integer;
  IF millones > 0 THEN
    resultado := CASE WHEN millones = 1 THEN 'un millón'
                      ELSE vorna.extenso_espanhol_cientos(millones::integer, unidades, decenas, centenas, true) || ' millones' END;
  END IF;
  IF miles > 0 THEN
    resultado := btrim(resultado || ' ' || CASE WHEN miles = 1 THEN 'mil'
                 ELSE vorna.extenso_espanhol_cientos(miles, unidades, decenas, centenas, true) || ' mil' END);
  END IF;
  IF grupo > 0 THEN
    resultado := btrim(resultado || ' ' || vorna.extenso_espanhol_cientos(grupo, unidades, decenas, centenas, false));
  END IF;
  IF centavos > 0 THEN
    resultado := resultado || ' con ' || lpad(centavos::text, 2, '0') || '/100';
  END IF;
  RETURN btrim(resultado || ' ' || coalesce(p_moeda, ''));
END;
$$;

-- 1 to 999 in words ("un" before a noun when `apocope`).
CREATE OR REPLACE FUNCTION vorna.extenso_espanhol_cientos(n integer, unidades text[], decenas text[], centenas text[],
                                                          apocope boolean)
RETURNS text LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  c integer := n / 100;
  r integer := n % 100;
  t text := '';
BEGIN
  IF n = 100 THEN
    RETURN 'cien';
  END IF;
  IF c > 0 THEN
    t := centenas[c];
  END IF;
  IF r > 0 THEN
    t := btrim(t || ' ' || CASE
      WHEN r < 30 THEN CASE WHEN apocope AND r = 1 THEN 'un' WHEN apocope AND r = 21 THEN 'veintiún' ELSE unidades[r] END
      WHEN r % 10 = 0 THEN decenas[r / 10]
      ELSE decenas[r / 10] || ' y ' || CASE WHEN apocope AND r % 10 = 1 THEN 'un' ELSE unidades[r % 10] END
    END);
  END IF;
  RETURN t;
END;
$$;

-- A cancelled write-off cancels ('C') the vouchers of the transactions that paid the title.
CREATE OR REPLACE FUNCTION pkg_comprovante_retencao_iva.cancela_comprovante_retencao(p_sequencial_titulo_pagar numeric)
RETURNS void LANGUAGE sql AS $$
  UPDATE vorna_fis.comprovante_retencao_iva c SET situacao = 'C'
   WHERE c.id_transacao_pagamento IN (SELECT l.id_transacao_pagamento FROM vorna_fin.transacao_titulo_pagar l
                                        WHERE l.sequencial_titulo_pagar = p_sequencial_titulo_pagar)
      OR c.id_relacionamento_retencao_iva IN (
           SELECT rc.id_comprovante_retencao FROM vorna_fis.relacionamento_comprovante rc
             JOIN vorna_fin.transacao_titulo_pagar l ON l.id_transacao_pagamento = rc.id_transacao_pagamento
            WHERE l.sequencial_titulo_pagar = p_sequencial_titulo_pagar);
$$;
