-- VORNA_FIS.PKG_PARAMETRO_CLIENTE
CREATE SCHEMA IF NOT EXISTS pkg_parametro_cliente;

-- 'S' when the client has its ledger account in the company.
CREATE OR REPLACE FUNCTION pkg_parametro_cliente.existe_conta_contabil_cliente(p_codigo_empresa numeric,
                                                                               p_codigo_cliente numeric)
RETURNS text LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN EXISTS (
    SELECT 1 FROM vorna_fis.parametro_cliente p
      JOIN vorna_fis.conta_contabil c ON c.codigo_conta_contabil = p.codigo_conta_contabil
     WHERE p.codigo_cliente = p_codigo_cliente AND p.codigo_empresa = p_codigo_empresa
       AND c.codigo_empresa = p_codigo_empresa) THEN 'S' ELSE 'N' END;
$$;

-- 'S' when an account is linked to the client already: on its row or in any
-- company.
CREATE OR REPLACE FUNCTION pkg_parametro_cliente.existe_conta_vinculada(p_codigo_empresa numeric,
                                                                        p_codigo_cliente numeric)
RETURNS text LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN EXISTS (SELECT 1 FROM vorna_fin.cliente c
                            WHERE c.codigo_cliente = p_codigo_cliente AND c.codigo_conta_contabil IS NOT NULL)
                OR EXISTS (SELECT 1 FROM vorna_fis.parametro_cliente p
                            WHERE p.codigo_cliente = p_codigo_cliente AND p.codigo_conta_contabil IS NOT NULL)
              THEN 'S' ELSE 'N' END;
$$;

-- Creates the client's analytic account under the synthetic account of that
-- number (the company's own, else another's), releases it for clients,
-- makes it the client's account in the company and on its row; returns the
-- new account's key.
CREATE OR REPLACE FUNCTION pkg_parametro_cliente.insere_conta_analitica_cliente(codigo_empresa numeric,
                                                                                codigo_cliente numeric,
                                                                                codigo_conta_sintetica text)
RETURNS numeric
LANGUAGE plpgsql AS $$
DECLARE
  nome text;
  novo numeric;
BEGIN
  SELECT k.razao_social INTO nome FROM vorna_fin.cliente k WHERE k.codigo_cliente = insere_conta_analitica_cliente.codigo_cliente;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Cliente % não cadastrado.', codigo_cliente;
  END IF;
  novo := pkg_conta_contabil.cria_conta_analitica(insere_conta_analitica_cliente.codigo_empresa, codigo_conta_sintetica, nome);
  INSERT INTO vorna_fis.conta_contabil_cliente (codigo_conta_contabil) VALUES (novo);
  DELETE FROM vorna_fis.parametro_cliente p
   WHERE p.codigo_cliente = insere_conta_analitica_cliente.codigo_cliente AND p.codigo_empresa = insere_conta_analitica_cliente.codigo_empresa;
  INSERT INTO vorna_fis.parametro_cliente (id_parametro_cliente, codigo_cliente, codigo_empresa, codigo_conta_contabil)
  VALUES (nextval('vorna_fis.sq_parametro_cliente'), insere_conta_analitica_cliente.codigo_cliente, insere_conta_analitica_cliente.codigo_empresa, novo);
  UPDATE vorna_fin.cliente k SET codigo_conta_contabil = novo WHERE k.codigo_cliente = insere_conta_analitica_cliente.codigo_cliente;
  RETURN novo;
END $$;
