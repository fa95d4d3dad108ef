-- VORNA_FIS.PKG_PARAMETRO_FORNECEDOR
CREATE SCHEMA IF NOT EXISTS pkg_parametro_fornecedor;

-- Incoming-invoice categories can be switched off.
ALTER TABLE vorna_mat.categoria_nota_entrada ADD COLUMN IF NOT EXISTS ativa numeric(1) NOT NULL DEFAULT 1;

-- 'S' when the supplier has its ledger account in the company.
CREATE OR REPLACE FUNCTION pkg_parametro_fornecedor.existe_conta_contabil_fornec(p_codigo_empresa numeric,
                                                                                 p_codigo_fornecedor numeric)
RETURNS text LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN EXISTS (
    SELECT 1 FROM vorna_fis.parametro_fornecedor p
      JOIN vorna_fis.conta_contabil c ON c.codigo_conta_contabil = p.codigo_conta_contabil
     WHERE p.codigo_fornecedor = p_codigo_fornecedor AND p.codigo_empresa = p_codigo_empresa
       AND c.codigo_empresa = p_codigo_empresa) THEN 'S' ELSE 'N' END;
$$;

-- 'S' when an account is linked to the supplier already: on its row or in
-- any company.
CREATE OR REPLACE FUNCTION pkg_parametro_fornecedor.existe_conta_vinculada(p_codigo_empresa numeric,
                                                                           p_codigo_fornecedor numeric)
RETURNS text LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN EXISTS (SELECT 1 FROM vorna_mat.fornecedor f
                            WHERE f.codigo_fornecedor = p_codigo_fornecedor AND f.codigo_conta_contabil IS NOT NULL)
                OR EXISTS (SELECT 1 FROM vorna_fis.parametro_fornecedor p
                            WHERE p.codigo_fornecedor = p_codigo_fornecedor AND p.codigo_conta_contabil IS NOT NULL)
              THEN 'S' ELSE 'N' END;
$$;

-- Creates the supplier's analytic account under the synthetic account of
-- that number (the company's own, else another's), allows it for suppliers,
-- makes it the supplier's account in the company and on its row; returns the
-- new account's key.
CREATE OR REPLACE FUNCTION pkg_parametro_fornecedor.insere_conta_analitica_fornec(codigo_empresa numeric,
                                                                                  codigo_fornecedor numeric,
                                                                                  codigo_conta_sintetica text)
RETURNS numeric
LANGUAGE plpgsql AS $$
DECLARE
  nome text;
  novo numeric;
BEGIN
  SELECT k.razao_social INTO nome FROM vorna_mat.fornecedor k WHERE k.codigo_fornecedor = insere_conta_analitica_fornec.codigo_fornecedor;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Fornecedor % não cadastrado.', codigo_fornecedor;
  END IF;
  novo := pkg_conta_contabil.cria_conta_analitica(insere_conta_analitica_fornec.codigo_empresa, codigo_conta_sintetica, nome);
  INSERT INTO vorna_fis.conta_contabil_fornecedor (codigo_conta_contabil) VALUES (novo);
  DELETE FROM vorna_fis.parametro_fornecedor p
   WHERE p.codigo_fornecedor = insere_conta_analitica_fornec.codigo_fornecedor AND p.codigo_empresa = insere_conta_analitica_fornec.codigo_empresa;
  INSERT INTO vorna_fis.parametro_fornecedor (id_parametro_fornecedor, codigo_fornecedor, codigo_empresa, codigo_conta_contabil)
  VALUES (nextval('vorna_fis.sq_parametro_fornecedor'), insere_conta_analitica_fornec.codigo_fornecedor, insere_conta_analitica_fornec.codigo_empresa, novo);
  UPDATE vorna_mat.fornecedor k SET codigo_conta_contabil = novo WHERE k.codigo_fornecedor = insere_conta_analitica_fornec.codigo_fornecedor;
  RETURN novo;
END $$;
