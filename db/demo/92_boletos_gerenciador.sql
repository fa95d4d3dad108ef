-- The e-document manager's slips of its invoices registered at the
-- slip-registration service: master load manifest 74101 of the branch
-- (company 2) with invoice 74101 (titles 74101, numbered, and 74102, still
-- without a slip number) and manifest 74102, whose master is 74101, with
-- invoice 74102 (title 74103); the titles go to the "PM" Itaú account 9211.
-- "erp-host boletos --romaneio 74101" (the ERP_PLUGBOLETO_* settings name the
-- service) registers the three and prints them in one batch.
INSERT INTO vorna_ven.romaneio (sequencial_romaneio, codigo_empresa, sequencial_romaneio_mestre) VALUES
  (74101, 2, NULL),
  (74102, 2, 74101);
INSERT INTO vorna_mat.nota_saida (sequencial_nota_saida, codigo_empresa, numero_nota, especie, serie, data_emissao,
       autorizada, sequencial_romaneio) VALUES
  (74101, 2, 4101, 'NFE', '1', current_date, 1, 74101),
  (74102, 2, 4102, 'NFE', '1', current_date, 1, 74102);
INSERT INTO vorna_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_nota, serie, situacao, tipo_documento,
       sequencial_nota_saida, data_emissao) VALUES
  (74101, 2, 4101, '1', 'A', 1, 74101, current_date),
  (74102, 2, 4102, '1', 'A', 1, 74102, current_date);
INSERT INTO vorna_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, codigo_cliente,
       numero_titulo, data_emissao, data_vencimento, valor, codigo_indice, origem, manual, id_especie_cobranca,
       codigo_banco, sequencial_conta_corrente, sequencial_nota_saida, usuario_criacao, data_criacao,
       numero_titulo_banco) VALUES
  (74101, 2, 2, 9201, '4101/1', current_date, current_date + 21, 1830.00, 1, 'F', 0, 9211, 341, 9211, 74101,
   'OPERADOR', current_date, '7101'),
  (74102, 2, 2, 9201, '4101/2', current_date, current_date + 42, 1830.00, 1, 'F', 0, 9211, 341, 9211, 74101,
   'OPERADOR', current_date, '.'),
  (74103, 2, 2, 9211, '4102/1', current_date, current_date + 28, 955.35, 1, 'F', 0, 9211, 341, 9211, 74102,
   'OPERADOR', current_date, NULL);
