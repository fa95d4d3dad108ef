-- VORNA_FIS.PKG_CONTA_CONTABIL: ledger account rules.
CREATE SCHEMA IF NOT EXISTS pkg_conta_contabil;

-- Number of child accounts (0: a posting account).
CREATE OR REPLACE FUNCTION pkg_conta_contabil.possui_filhos(p_codigo_conta_contabil numeric) RETURNS integer
LANGUAGE sql STABLE AS $$
  SELECT count(*)::integer FROM vorna_fis.conta_contabil c WHERE c.codigo_conta_pai = p_codigo_conta_contabil
$$;
