-- VORNA_FIS.PKG_CONTA_CONTABIL: ledger account rules.
CREATE SCHEMA IF NOT EXISTS pkg_conta_contabil;

-- Number of child accounts (0: a posting account).
CREATE OR REPLACE FUNCTION pkg_conta_contabil.possui_filhos(p_codigo_conta_contabil numeric) RETURNS integer
LANGUAGE sql STABLE AS $$
  SELECT count(*)::integer FROM vorna_fis.conta_contabil c WHERE c.codigo_conta_pai = p_codigo_conta_contabil
$$;

-- A new analytic account named `p_descricao` in the company, under the
-- synthetic account of that number (the company's own, else another's), of
-- its type; returns the new account's key.
CREATE OR REPLACE FUNCTION pkg_conta_contabil.cria_conta_analitica(p_codigo_empresa numeric,
                                                                   p_conta_sintetica text,
                                                                   p_descricao text)
RETURNS numeric
LANGUAGE plpgsql AS $$
DECLARE
  s     vorna_fis.conta_contabil%ROWTYPE;
  filho integer;
  novo  numeric;
BEGIN
  SELECT c.* INTO s FROM vorna_fis.conta_contabil c
   WHERE c.conta = p_conta_sintetica
   ORDER BY (c.codigo_empresa = p_codigo_empresa) DESC, c.codigo_conta_contabil
   LIMIT 1;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Conta sintética % não cadastrada.', p_conta_sintetica;
  END IF;
  SELECT count(*) + 1 INTO filho FROM vorna_fis.conta_contabil c WHERE c.codigo_conta_pai = s.codigo_conta_contabil;
  SELECT coalesce(max(c.codigo_conta_contabil), 0) + 1 INTO novo FROM vorna_fis.conta_contabil c;
  INSERT INTO vorna_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, codigo_conta_pai,
                                        ativa, tipo_classificacao)
  VALUES (novo, p_codigo_empresa, s.conta || '.' || lpad(filho::text, 4, '0'), left(p_descricao, 100),
          s.codigo_conta_contabil, 1, s.tipo_classificacao);
  RETURN novo;
END $$;
