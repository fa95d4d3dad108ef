-- Receivable titles of the demo group: clients of both legal forms, the
-- collection kinds, titles of every origin and situation, a dollar title,
-- an instalment source "123/1" and the rights that decide who sees what.

-- Company 2 asks approval of its manual titles; its instalments take "-".
UPDATE vorna_fin.parametros SET obrig_aprov_receber_manuais = 1, separador_sufixo_parcela = '-' WHERE codigo_empresa = 2;
UPDATE vorna_fin.parametros SET separador_sufixo_parcela = '/' WHERE codigo_empresa <> 2;
UPDATE vorna.config_vorna SET calculo_mora = 'METODO_A', calculo_multa = 'METODO_A', conta_corrente_titulo_receber = 1;
INSERT INTO vorna_fis.parametro_contabil (nome, valor_n) VALUES ('p$dias_emissao_titulo_avulso', 3)
  ON CONFLICT (nome) DO UPDATE SET valor_n = excluded.valor_n;
INSERT INTO vorna_fin.feriado (data, codigo_empresa, descricao) VALUES
  (DATE '2027-01-01', NULL, 'Confraternização Universal'),
  (DATE '2027-01-25', 2, 'Aniversário da cidade');

-- OPERADOR sees every title and may change titles of any origin; JFERRAZ
-- sees only those he created and may not.
UPDATE vorna_rh.funcionario SET visualizar_titulo_receber = 1, alterar_titulo = '1' WHERE username = 'OPERADOR';
UPDATE vorna_rh.funcionario SET visualizar_titulo_receber = 0, alterar_titulo = '0' WHERE username = 'JFERRAZ';

INSERT INTO vorna_ven.entidade (id_entidade, codigo_entidade, tipo_entidade, nome, cpf_cnpj, ativa) VALUES
  (9101, 9101, 'J', 'Casa de Carnes "Boi Gordo", Atacado Ltda', '27865757000102', 1),
  (9102, 9102, 'F', 'Helena Duarte Vasconcelos', '52998224725', 1);
INSERT INTO vorna_fin.cliente (codigo_cliente, id_entidade, tipo_pessoa, cgc, razao_social, nome_fantazia, cidade, uf) VALUES
  (9101, 9101, 'J', '27.865.757/0001-02', 'Casa de Carnes "Boi Gordo", Atacado Ltda', 'Boi Gordo', 'Cuiabá', 'MT'),
  (9102, 9102, 'F', '529.982.247-25', 'Helena Duarte Vasconcelos', 'Helena', 'Várzea Grande', 'MT');

INSERT INTO vorna_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, codigo_banco, percentual_mora_diaria, multa) VALUES
  (1, 'Cobrança bancária', 'CO', 1, 2, 10),
  (2, 'Carteira', 'CA', NULL, 0, 0);

-- Titles (company 1 unless said): keys 9001 on.
INSERT INTO vorna_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, codigo_cliente,
       sequencial_especie_titulo, numero_titulo, data_emissao, data_vencimento_original, data_vencimento, valor,
       codigo_indice, codigo_empenho, origem, manual, id_especie_cobranca, multa, mora_diaria, data_baixa,
       valor_recebido, situacao_aprovacao, usuario_criacao, data_criacao, numero_titulo_banco, observacao) VALUES
  -- open, not yet due: a manual title, the instalment source
  (9001, 1, 1, 9101, 1, '123/1', current_date - 2, current_date + 20, current_date + 20, 1000.00, 1, 5101, 'D', 1, 1,
   10, 20, NULL, 0, NULL, 'OPERADOR', current_date - 2, '.', 'Primeira parcela da venda de couro'),
  -- overdue
  (9002, 1, 1, 9102, 2, '4500', current_date - 40, current_date - 10, current_date - 10, 350.00, 1, 5101, 'D', 1, 2,
   0, 0, NULL, 0, NULL, 'OPERADOR', current_date - 40, '.', NULL),
  -- settled
  (9003, 1, 1, 9101, 1, 'NF-7781', current_date - 30, current_date - 5, current_date - 5, 2200.00, 1, 5101, 'F', 0, 1,
   0, 0, current_date - 6, 2200.00, NULL, 'OPERADOR', current_date - 30, '000123', 'Faturamento pedido 7781'),
  -- billing, invoice not authorised
  (9004, 1, 1, 9101, 1, 'NF-7790', current_date - 1, current_date + 30, current_date + 30, 1800.00, 1, 5101, 'F', 0, 1,
   0, 0, NULL, 0, NULL, 'OPERADOR', current_date - 1, '.', NULL),
  -- forecast, contract, advance refund, conversion
  (9005, 1, 1, 9102, 2, 'PREV-01', current_date, current_date + 45, current_date + 45, 500.00, 1, 5101, 'P', 0, 2,
   0, 0, NULL, 0, NULL, 'OPERADOR', current_date, '.', NULL),
  (9006, 1, 1, 9101, 2, 'CT-12', current_date - 15, current_date + 15, current_date + 15, 3000.00, 1, 5101, 'T', 0, 2,
   0, 0, NULL, 0, NULL, 'OPERADOR', current_date - 15, '.', NULL),
  (9007, 1, 1, 9101, 2, 'AD-3', current_date - 3, current_date + 10, current_date + 10, 250.00, 1, 4101, 'A', 0, 2,
   0, 0, NULL, 0, NULL, 'OPERADOR', current_date - 3, '.', 'Ressarcimento de adiantamento'),
  (9008, 1, 1, 9102, 2, 'CV-88', current_date - 8, current_date + 22, current_date + 22, 640.00, 1, 5101, 'O', 0, 2,
   0, 0, NULL, 0, NULL, 'OPERADOR', current_date - 8, '.', NULL),
  -- a dollar title
  (9009, 1, 1, 9101, 1, 'EXP-2027-01', current_date - 5, current_date + 60, current_date + 60, 12500.00, 2, 5101, 'D', 1, 2,
   0, 0, NULL, 0, NULL, 'OPERADOR', current_date - 5, '.', 'Exportação de miúdos'),
  -- company 2 (approval of manual titles): pending, awaiting, approved, refused
  (9010, 2, 2, 9101, 2, 'M-201', current_date, current_date + 30, current_date + 30, 900.00, 1, 5101, 'D', 1, 2,
   0, 0, NULL, 0, 'P', 'OPERADOR', current_date, '.', NULL),
  (9011, 2, 2, 9101, 2, 'M-202', current_date, current_date + 30, current_date + 30, 910.00, 1, 5101, 'D', 1, 2,
   0, 0, NULL, 0, 'N', 'OPERADOR', current_date, '.', NULL),
  (9012, 2, 2, 9102, 2, 'M-203', current_date - 1, current_date + 30, current_date + 30, 920.00, 1, 5101, 'D', 1, 2,
   0, 0, NULL, 0, 'A', 'JFERRAZ', current_date - 1, '.', NULL),
  (9013, 2, 2, 9102, 2, 'M-204', current_date - 1, current_date + 30, current_date + 30, 930.00, 1, 5101, 'D', 1, 2,
   0, 0, NULL, 0, 'R', 'JFERRAZ', current_date - 1, '.', NULL);
UPDATE vorna_fin.titulo_receber SET data_aprovacao = data_criacao + interval '2 hours', usuario_aprovacao = 'OPERADOR'
 WHERE sequencial_titulo_receber IN (9012, 9013);
-- a title of a load manifest
UPDATE vorna_fin.titulo_receber SET sequencial_romaneio = 7001 WHERE sequencial_titulo_receber = 9006;
-- the settled one was received by bank
INSERT INTO vorna_fin.recebimento_fatura (id_recebimento_fatura, sequencial_titulo_receber, data, valor_bruto, valor_liquido,
       usuario, data_criacao) VALUES (9003, 9003, current_date - 6, 2200.00, 2200.00, 'OPERADOR', current_date - 6);
-- the slip of the settled title, and a problem met making another one
INSERT INTO vorna_fin.titulo_receber_boleto (id_titulo_receber_boleto, sequencial_titulo_receber, nosso_numero) VALUES
  (9003, 9003, '000123');
INSERT INTO vorna_fin.titulo_receb_inconsistencia (id_titulo_receb_inconsistencia, sequencial_titulo_receber, mensagem) VALUES
  (9001, 9004, 'Nota fiscal de saída ainda não autorizada.');
-- the refund title charges back a supplier advance of 400,00
INSERT INTO vorna_fin.adiantamento_fornecedor (id_adiantamento_fornecedor, codigo_empresa, codigo_fornecedor, data,
       valor_adiantamento) VALUES (9001, 1, 501, current_date - 20, 400.00);
INSERT INTO vorna_fin.adiantamento_resarcimento (id_adiantamento_resarcimento, id_adiantamento_fornecedor,
       sequencial_titulo_receber) VALUES (9001, 9001, 9007);
-- the billing titles' invoices: one authorised, one not; the first one's
-- order is an export with its container, invoice and sales order
INSERT INTO vorna_mat.nota_saida (sequencial_nota_saida, codigo_empresa, numero_nota, especie, serie, data_emissao,
       autorizada) VALUES
  (9003, 1, 7781, 'NFE', '1', current_date - 30, 1),
  (9004, 1, 7790, 'NFE', '1', current_date - 1, 0);
UPDATE vorna_fin.titulo_receber SET sequencial_nota_saida = sequencial_titulo_receber
 WHERE sequencial_titulo_receber IN (9003, 9004);
INSERT INTO vorna_ven.ordem_venda (id_ordem_venda, numero_ordem_venda, numero_referencia_frigorifico,
       numero_referencia_cliente) VALUES (9003, 'OV-2026-118', 'SA-7781', 'PO-55120');
INSERT INTO vorna_ven.invoice (id_invoice, id_ordem_venda, numero_invoice) VALUES (9003, 9003, 'INV-2026-0118');
INSERT INTO vorna_ven.container (id_container, sequencial_pedido, id_invoice, numero_container) VALUES
  (9003, 9003, 9003, 'MSCU 712004-5');
INSERT INTO vorna_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_pedido, sequencial_nota_saida)
  VALUES (9003, 9003, 9003), (9004, 9004, 9004);
-- the titles other screens' demo rows hold, with the cost account and local
-- company every title of the list has
UPDATE vorna_fin.titulo_receber SET codigo_empenho = coalesce(codigo_empenho, 5101),
       codigo_empresa_local = coalesce(codigo_empresa_local, codigo_empresa),
       data_vencimento_original = coalesce(data_vencimento_original, data_vencimento)
 WHERE sequencial_titulo_receber < 9000;
-- collection accounts: a regional bank that collects through Bradesco (its
-- account's correspondent is Bradesco's), and one account number at two
-- branches of Itaú and at Banco do Brasil
INSERT INTO vorna_fin.banco (codigo_banco, nome, banco_correspondente) VALUES (9901, 'Banco Regional do Cerrado', 1);
INSERT INTO vorna_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia, nome, cidade, uf) VALUES
  (9001, 9901, '0101', '1', 'Cuiabá Centro', 'Cuiabá', 'MT'),
  (9002, 341, '4401', '2', 'Cuiabá', 'Cuiabá', 'MT'),
  (9003, 341, '4402', '0', 'Várzea Grande', 'Várzea Grande', 'MT'),
  (9004, 1, '3346', '1', 'Cuiabá', 'Cuiabá', 'MT');
INSERT INTO vorna_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta,
       digito_conta, nome, seq_conta_correspondente) VALUES
  (9001, 9001, 1, '55001', '0', 'Regional - Cobrança', 3),
  (9002, 9002, 1, '31415', '9', 'Itaú Cuiabá - Cobrança', NULL),
  (9003, 9003, 1, '31415', '9', 'Itaú Várzea Grande - Cobrança', NULL),
  (9004, 9004, 1, '31415', '9', 'Brasil Cuiabá - Cobrança', NULL);
UPDATE vorna_fin.titulo_receber SET codigo_banco = 9901, sequencial_conta_corrente = 9001 WHERE sequencial_titulo_receber = 9001;
-- the e-invoices of those two: the first authorised, the second still pending
INSERT INTO vorna_nfe.nota_fiscal (id_nota_fiscal, sequencial_nota_saida, numero_documento, serie, situacao) VALUES
  (9003, 9003, 7781, '1', 'A'),
  (9004, 9004, 7790, '1', 'P');
