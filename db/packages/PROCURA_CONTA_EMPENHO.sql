-- VORNA_FIN.PROCURA_CONTA_EMPENHO: the ledger account a commitment posts to
-- for a company (and cost object): the company's account, or that of a
-- company it is a branch of, whose code is the commitment's.
CREATE OR REPLACE FUNCTION vorna_fin.procura_conta_empenho(p_empenho numeric, p_empresa numeric,
                                                           p_objeto numeric DEFAULT NULL)
RETURNS varchar LANGUAGE sql STABLE AS $$
  SELECT c.conta FROM vorna_fis.conta_contabil c
   WHERE c.conta = CAST(p_empenho AS varchar)
     AND (c.codigo_empresa = p_empresa
          OR c.codigo_empresa IN (SELECT f.codigo_empresa FROM vorna_fis.filial f WHERE f.codigo_empresa_filial = p_empresa))
   ORDER BY CASE WHEN c.codigo_empresa = p_empresa THEN 0 ELSE 1 END, c.codigo_conta_contabil
   LIMIT 1
$$;
