-- VORNA_FIN.PKG_TITULO_PAGAR: rules of payable titles kept in the database.
CREATE SCHEMA IF NOT EXISTS pkg_titulo_pagar;

-- 1 when the due date of the title was released below the minimum payment
-- term (a row of VORNA_FIN.LIBERACAO_VENCIMENTO_PAGAR for the title and the
-- user, or for every user), 0 otherwise.
CREATE OR REPLACE FUNCTION pkg_titulo_pagar.liberacaovencimentopagar(
  codigo_empresa numeric, codigo_fornecedor numeric, numero_titulo text,
  usuario_liberado text, data_vencimento date) RETURNS integer
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN EXISTS (
    SELECT 1 FROM vorna_fin.liberacao_vencimento_pagar l
     WHERE l.codigo_empresa = $1
       AND l.codigo_fornecedor = $2
       AND btrim(l.numero_titulo) = btrim($3)
       AND l.data_vencimento = $5
       AND (l.usuario_liberado IS NULL OR upper(btrim(l.usuario_liberado)) = upper(btrim($4))))
  THEN 1 ELSE 0 END;
$$;

-- Every write-off of a payable title, one row each: payments and bill
-- payments from their day on; a reversed payment has no row any more, and
-- its reversal's copy counts from the payment's day until the day before the
-- reversal (ESTORNO set, ATE the reversal's day). The sums below and the
-- title list read it.
CREATE OR REPLACE VIEW pkg_titulo_pagar.baixa_titulo AS
SELECT p.sequencial_titulo_pagar, p.data, false AS estorno, CAST(NULL AS date) AS ate,
       p.valor_bruto, p.valor_liquido
  FROM vorna_fin.pagamento_titulo p
UNION ALL
SELECT f.sequencial_titulo_pagar, f.data, false, NULL, f.valor_bruto, f.valor_liquido
  FROM vorna_fin.pagamento_fatura f
UNION ALL
SELECT et.sequencial_titulo_pagar, coalesce(et.data_pagamento, e.data), true, e.data,
       et.valor_bruto, et.valor_liquido
  FROM vorna_fin.estorno_pagamento_titulo et
  JOIN vorna_fin.estorno_pagamento e ON e.id_estorno_pagamento = et.id_estorno_pagamento;

-- Whether a row of BAIXA_TITULO (its day, ESTORNO and ATE) counts on a date;
-- without a date only the payment rows held now count.
CREATE OR REPLACE FUNCTION pkg_titulo_pagar.baixa_conta(p_data date, p_dia date, p_estorno boolean, p_ate date)
RETURNS boolean LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT CASE WHEN p_data IS NULL THEN NOT p_estorno
              ELSE p_dia <= p_data AND (NOT p_estorno OR p_ate > p_data) END;
$$;

-- Gross amount written off a title up to a date; without a date, what its
-- payment rows hold now.
CREATE OR REPLACE FUNCTION pkg_titulo_pagar.valor_baixado(p_seq numeric, p_data date DEFAULT NULL)
RETURNS numeric LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT coalesce((SELECT sum(b.valor_bruto) FROM pkg_titulo_pagar.baixa_titulo b
                    WHERE b.sequencial_titulo_pagar = p_seq
                      AND pkg_titulo_pagar.baixa_conta(p_data, b.data, b.estorno, b.ate)), 0);
$$;

-- Net amount settled up to a date (in the title's own index), reversals as above.
CREATE OR REPLACE FUNCTION pkg_titulo_pagar.valor_liquidado(p_seq numeric, p_data date, p_indice numeric)
RETURNS numeric LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT coalesce((SELECT sum(b.valor_liquido) FROM pkg_titulo_pagar.baixa_titulo b
                    WHERE b.sequencial_titulo_pagar = p_seq AND b.data <= p_data
                      AND pkg_titulo_pagar.baixa_conta(p_data, b.data, b.estorno, b.ate)), 0);
$$;

-- Gross amount paid on a title so far.
CREATE OR REPLACE FUNCTION pkg_titulo_pagar.valor_pago(p_seq numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT pkg_titulo_pagar.valor_baixado(p_seq, NULL);
$$;

-- What is still open of a title: its amount less the rebate and what was
-- written off; 0 for a settled title, never below 0.
CREATE OR REPLACE FUNCTION pkg_titulo_pagar.valor_aberto(p_seq numeric, p_data date DEFAULT NULL)
RETURNS numeric LANGUAGE plpgsql STABLE AS $$
BEGIN
  RETURN (SELECT CASE WHEN t.data_baixa IS NOT NULL THEN 0
                      ELSE greatest(t.valor - coalesce(t.abatimento, 0)
                                    - pkg_titulo_pagar.valor_baixado(p_seq, p_data), 0) END
            FROM vorna_fin.titulo_pagar t WHERE t.sequencial_titulo_pagar = p_seq);
END $$;

-- The amount to pay on a date: the title's amount with fine, late charge and
-- interest after the original due date (a weekend due date seen on the
-- following Monday counts as that Monday), less rebate, discount until its
-- date and the daily discount before the due date, plus the slip fee; less
-- what was written off (the amount given). 0 for a settled title. Cents
-- round half away from zero, once.
-- (Plain SQL expressions, so that a statement over many titles computes them
-- inline.) The original due date as the charges see it on a date: a weekend
-- due date seen on the following Monday counts as that Monday.
CREATE OR REPLACE FUNCTION pkg_titulo_pagar.vencimento_referencia(p_vencimento date, p_data date)
RETURNS date LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT CASE WHEN extract(isodow FROM p_data) = 1 AND extract(isodow FROM p_vencimento) = 6 THEN p_vencimento + 2
              WHEN extract(isodow FROM p_data) = 1 AND extract(isodow FROM p_vencimento) = 7 THEN p_vencimento + 1
              ELSE p_vencimento END;
$$;

-- The title's amount less rebate, with fine, late charge and interest on a date.
CREATE OR REPLACE FUNCTION pkg_titulo_pagar.valor_bruto_titulo(t vorna_fin.titulo_pagar, p_data date)
RETURNS numeric LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT CASE WHEN coalesce(t.abatimento, 0) > 0 THEN t.valor - t.abatimento ELSE coalesce(t.valor, 0) END
       + CASE WHEN p_data > pkg_titulo_pagar.vencimento_referencia(t.data_vencimento_original, p_data)
               AND coalesce(t.multa, 0) > 0 THEN t.multa ELSE 0 END
       + CASE WHEN p_data > pkg_titulo_pagar.vencimento_referencia(t.data_vencimento_original, p_data)
               AND coalesce(t.mora_diaria, 0) > 0
              THEN (p_data - pkg_titulo_pagar.vencimento_referencia(t.data_vencimento_original, p_data))
                   * t.mora_diaria
              ELSE 0 END
       + CASE WHEN coalesce(t.valor_juros, 0) > 0 THEN t.valor_juros ELSE 0 END;
$$;

-- The discount until its date, on a date.
CREATE OR REPLACE FUNCTION pkg_titulo_pagar.desconto_titulo(t vorna_fin.titulo_pagar, p_data date)
RETURNS numeric LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT CASE WHEN t.data_desconto >= p_data AND coalesce(t.desconto, 0) > 0
              THEN CASE WHEN t.tipo_desconto = 'P' THEN t.desconto / 100 * t.valor ELSE t.desconto END
              ELSE 0 END;
$$;

-- The daily discount for the days before the original due date, on a date.
CREATE OR REPLACE FUNCTION pkg_titulo_pagar.desconto_diario_titulo(t vorna_fin.titulo_pagar, p_data date)
RETURNS numeric LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT CASE WHEN t.data_vencimento_original > p_data AND coalesce(t.desconto_diario, 0) > 0
              THEN t.desconto_diario * (t.data_vencimento_original - p_data) ELSE 0 END;
$$;

-- With a rebate only one of the discounts applies: the one until its date
-- when there is one, else the daily one. A title without rebate, fine, late
-- charge, interest and discounts (most of them) is its amount and fee less
-- what was written off, without working the charges out on the date: a list
-- of many titles computes it for every row.
CREATE OR REPLACE FUNCTION pkg_titulo_pagar.valor_atualizado_titulo(
  t vorna_fin.titulo_pagar, p_data date, p_baixado numeric)
RETURNS numeric LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT CASE WHEN t.data_baixa IS NOT NULL THEN 0
    WHEN coalesce(t.abatimento, 0) <= 0 AND coalesce(t.multa, 0) <= 0 AND coalesce(t.mora_diaria, 0) <= 0
     AND coalesce(t.valor_juros, 0) <= 0 AND coalesce(t.desconto, 0) <= 0 AND coalesce(t.desconto_diario, 0) <= 0
    THEN round(coalesce(t.valor, 0) + coalesce(t.taxa_boleto, 0) - p_baixado, 2)
    ELSE round(CASE WHEN coalesce(t.abatimento, 0) <= 0
                    THEN pkg_titulo_pagar.valor_bruto_titulo(t, p_data) - pkg_titulo_pagar.desconto_titulo(t, p_data)
                         - pkg_titulo_pagar.desconto_diario_titulo(t, p_data)
                    WHEN pkg_titulo_pagar.desconto_titulo(t, p_data) = 0
                    THEN pkg_titulo_pagar.valor_bruto_titulo(t, p_data)
                         - pkg_titulo_pagar.desconto_diario_titulo(t, p_data)
                    ELSE pkg_titulo_pagar.valor_bruto_titulo(t, p_data) - pkg_titulo_pagar.desconto_titulo(t, p_data)
               END + coalesce(t.taxa_boleto, 0) - p_baixado, 2) END;
$$;

-- The same for a title by its key, less what its payment rows hold now.
-- Lists call it once per row, so it stays in plpgsql: the amount's long
-- expression is prepared once per transaction here, where a SQL body would
-- prepare it again on every call (a body that reads tables is never inlined).
-- One statement per call reads the title and what its payment rows hold now:
-- VALOR_BAIXADO without a date, the rows that are not reversals' copies,
-- asked directly so that the plan leaves the reversals out.
CREATE OR REPLACE FUNCTION pkg_titulo_pagar.valor_atualizado(p_seq numeric, p_data date)
RETURNS numeric LANGUAGE plpgsql STABLE PARALLEL SAFE AS $$
DECLARE
  r record;
BEGIN
  SELECT t AS titulo, t.data_baixa,
         (SELECT coalesce(sum(b.valor_bruto), 0) FROM pkg_titulo_pagar.baixa_titulo b
           WHERE b.sequencial_titulo_pagar = p_seq AND NOT b.estorno) AS baixado
    INTO r FROM vorna_fin.titulo_pagar t WHERE t.sequencial_titulo_pagar = p_seq;
  IF NOT FOUND OR r.data_baixa IS NOT NULL THEN
    RETURN 0;
  END IF;
  RETURN pkg_titulo_pagar.valor_atualizado_titulo(r.titulo, p_data, r.baixado);
END $$;

-- Texts of a payee's titles in the receipt key list (VORNA.CLAUSULA_IN 0):
-- numbers, issue and due dates, remarks, joined by ", ". A payee is the
-- title's client when it has one, else its supplier.
CREATE OR REPLACE FUNCTION pkg_titulo_pagar.titulos_recibo(p_fornecedor numeric)
RETURNS SETOF vorna_fin.titulo_pagar LANGUAGE sql STABLE AS $$
  SELECT t.* FROM vorna_fin.titulo_pagar t
   WHERE t.sequencial_titulo_pagar IN (SELECT c.numero FROM vorna.clausula_in c WHERE c.chave = 0)
     AND coalesce(t.codigo_cliente, t.codigo_fornecedor) = p_fornecedor
   ORDER BY t.sequencial_titulo_pagar;
$$;

CREATE OR REPLACE FUNCTION pkg_titulo_pagar.concatena_numero_titulo(p_fornecedor numeric, p_data date)
RETURNS text LANGUAGE sql STABLE AS $$
  SELECT string_agg(btrim(t.numero_titulo), ', ') FROM pkg_titulo_pagar.titulos_recibo(p_fornecedor) t;
$$;

CREATE OR REPLACE FUNCTION pkg_titulo_pagar.concatena_data_emissao(p_fornecedor numeric, p_data date)
RETURNS text LANGUAGE sql STABLE AS $$
  SELECT string_agg(DISTINCT to_char(t.data_emissao, 'DD/MM/YYYY'), ', ')
    FROM pkg_titulo_pagar.titulos_recibo(p_fornecedor) t;
$$;

CREATE OR REPLACE FUNCTION pkg_titulo_pagar.concatena_data_vencimento(p_fornecedor numeric, p_data date)
RETURNS text LANGUAGE sql STABLE AS $$
  SELECT string_agg(DISTINCT to_char(t.data_vencimento, 'DD/MM/YYYY'), ', ')
    FROM pkg_titulo_pagar.titulos_recibo(p_fornecedor) t;
$$;

CREATE OR REPLACE FUNCTION pkg_titulo_pagar.concatena_obs_titulo_recibo(p_fornecedor numeric, p_data date)
RETURNS text LANGUAGE sql STABLE AS $$
  SELECT string_agg(btrim(t.observacao), ' ') FROM pkg_titulo_pagar.titulos_recibo(p_fornecedor) t
   WHERE btrim(t.observacao) <> '';
$$;

-- Open value of a title in its own currency for the payment screens: its
-- value less what its payment rows settled in that currency (VALOR_PAGO,
-- kept by the payment triggers, reversals given back), never below 0. The
-- rebate stays in it: the write-off line discounts it. The flag is the
-- callers' (1 when no first foreign currency is configured); every amount
-- here is in the title's own currency either way.
CREATE OR REPLACE FUNCTION pkg_titulo_pagar.valor_aberto(p_sequencial_titulo_pagar numeric, p_data date,
                                                         p_flag numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN t.data_baixa IS NOT NULL THEN 0
              ELSE greatest(coalesce(t.valor, 0) - coalesce(t.valor_pago, 0), 0) END
    FROM vorna_fin.titulo_pagar t
   WHERE t.sequencial_titulo_pagar = p_sequencial_titulo_pagar
$$;

-- How much of an advance title paid other titles.
CREATE OR REPLACE FUNCTION pkg_titulo_pagar.valorcompensacaoadiantamento(p_sequencial_titulo_pagar numeric)
RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce(sum(c.valor), 0) FROM vorna_fin.compensacao_adiantamento c
   WHERE c.sequencial_titulo_adiantamento = p_sequencial_titulo_pagar
$$;

-- The commitments the title's cost lines charge, by name, separated by ", ".
CREATE OR REPLACE FUNCTION pkg_titulo_pagar.nome_empenho(p_sequencial_titulo_pagar numeric) RETURNS text
LANGUAGE sql STABLE AS $$
  SELECT string_agg(DISTINCT btrim(e.descricao), ', ')
    FROM vorna_fin.custo_titulo_pagar c
    JOIN vorna_ger.empenho e ON e.codigo_empenho = c.codigo_empenho
   WHERE c.sequencial_titulo_pagar = p_sequencial_titulo_pagar;
$$;
