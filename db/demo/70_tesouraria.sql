-- Treasury: the movements of the paying account on the demo day (26/12/2026)
-- and around it: a deposit, a fee, a post-dated cheque, a reconciled one, a
-- reversed one and a demonstrative entry; a dollar account to transfer to;
-- the transfer history; the operator may change movements and their accounts.
UPDATE vorna_rh.funcionario SET alterar_movimento_bancario = 1, permite_alterar_conta_bancario = 1
 WHERE username = 'OPERADOR';
UPDATE vorna_fin.especie_movimento SET compensacao = 1 WHERE codigo_especie_movimento = 'CHE';
INSERT INTO vorna_fin.especie_movimento (codigo_especie_movimento, descricao, tipo, compensacao) VALUES
  ('TRF', 'Transferência entre contas', 'D', 0), ('DEV', 'Lançamento demonstrativo', 'D', 0)
ON CONFLICT DO NOTHING;
UPDATE vorna_ger.empenho SET permite_movimento_bancario = 1;
INSERT INTO vorna_ger.empenho_conta (codigo_empenho, codigo_empresa, codigo_objeto_custo) VALUES (3103, 1, 210);
INSERT INTO vorna_fin.historico_bancario (codigo_historico_bancario, descricao, codigo_especie_movimento,
       permite_alterar_especie, codigo_empenho, codigo_objeto_custo, permite_alterar_empenho,
       permite_alterar_objeto_custo, objeto_custo_obrigatorio, transferencia) VALUES
  (7001, 'Tarifa bancária', 'DEB', 0, 3103, 210, 1, 0, 0, 0),
  (7002, 'Depósito em conta', 'DEP', 1, NULL, NULL, 1, 1, 0, 0),
  (7003, 'Transferência entre contas', 'TRF', 0, NULL, NULL, 1, 1, 0, 1),
  (7004, 'Saldo demonstrativo', 'DEV', 1, NULL, NULL, 1, 1, 0, 0);
UPDATE vorna_fin.parametros SET forma_saldo_sem_cheque_pre = 'V' WHERE codigo_empresa = 1;

INSERT INTO vorna_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta,
                                      digito_conta, nome, codigo_indice) VALUES
  (70, 2, 1, '0777001', '3', 'Real - Dólar', 2);

INSERT INTO vorna_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, codigo_empresa, data,
       codigo_historico, codigo_especie_movimento, tipo, valor, origem, documento, nominal, situacao, data_conciliacao,
       data_vencimento, data_criacao) VALUES
  (7101, 1, 1, DATE '2026-12-22', 7002, 'DEP', 'C', 50000.00, 'B', 'DEP-2212', NULL, 'L', NULL, NULL, TIMESTAMP '2026-12-22 08:00'),
  (7102, 1, 1, DATE '2026-12-23', 11, 'CHE', 'D', 1800.00, 'P', '000998', 'Nutrição Cerrado Ltda', 'L', NULL,
   DATE '2027-01-05', TIMESTAMP '2026-12-23 10:00'),
  (7103, 1, 1, DATE '2026-12-23', 11, 'CHE', 'D', 950.00, 'P', '000999', 'Transportes Pantanal S.A.', 'C',
   DATE '2026-12-26', DATE '2026-12-23', TIMESTAMP '2026-12-23 11:00'),
  (7104, 1, 1, DATE '2026-12-24', 11, 'CHE', 'D', 400.00, 'P', '001000', 'Pampa Genetics LLC', 'L', NULL, NULL,
   TIMESTAMP '2026-12-24 09:00'),
  (7105, 1, 1, DATE '2026-12-26', 7001, 'DEB', 'D', 35.90, 'B', 'TAR-2612', NULL, 'L', NULL, NULL, TIMESTAMP '2026-12-26 08:00'),
  (7106, 1, 1, DATE '2026-12-26', 7002, 'DEP', 'C', 1200.00, 'O', 'DEP-2612', NULL, 'L', NULL, NULL, TIMESTAMP '2026-12-26 09:00'),
  (7107, 1, 1, DATE '2026-12-26', 7004, 'DEV', 'D', 0.00, 'B', 'DEMO', NULL, 'L', NULL, NULL, TIMESTAMP '2026-12-26 10:00'),
  -- the reversal of the cheque 001000 credits its amount back
  (7108, 1, 1, DATE '2026-12-24', 11, 'CHE', 'C', 400.00, 'EST', '001000', 'Pampa Genetics LLC', 'L', NULL, NULL,
   TIMESTAMP '2026-12-24 09:30');
INSERT INTO vorna_fin.estorno_pagamento (id_estorno_pagamento, id_movimento_estornado, id_movimento_gerado, data, usuario,
       data_criacao) VALUES
  (7101, 7104, 7108, DATE '2026-12-24', 'OPERADOR', TIMESTAMP '2026-12-24 09:30');
INSERT INTO vorna_fin.conciliacao (id_conciliacao, sequencial_movimento_bancario, data) VALUES
  (7101, 7103, DATE '2026-12-26');
SELECT setval('vorna_fin.sq_movimento_bancario', GREATEST(7200, (SELECT last_value FROM vorna_fin.sq_movimento_bancario)));

-- Banks register: Caixa's cheque form prints two cheques a row; Bradesco's one;
-- statement texts and financial products.
UPDATE vorna_fin.banco SET quantidade_linhas = 24, largura = 80, quantidade_cheques = 2, impressao_oitavos = 0,
       digito_impressora_cheque = '104', linha_valor = 2, coluna_valor = 58, linha_extenso1 = 5, coluna_extenso1 = 12,
       linha_extenso2 = 7, coluna_extenso2 = 2, linha_nominal = 9, coluna_nominal = 6, linha_data = 11,
       coluna_data = 32, linha_ano = 11, coluna_ano = 64, ano_quantidade_casas = 4, descricao_vencimento = 'BOM PARA '
 WHERE codigo_banco = 104;
UPDATE vorna_fin.banco SET quantidade_linhas = 22, largura = 90, quantidade_cheques = 1, digito_impressora_cheque = '237',
       linha_valor = 2, coluna_valor = 66, linha_extenso1 = 5, coluna_extenso1 = 14, linha_extenso2 = 7,
       coluna_extenso2 = 2, linha_nominal = 9, coluna_nominal = 8, linha_data = 11, coluna_data = 40, linha_ano = 11,
       coluna_ano = 74, ano_quantidade_casas = 4, descricao_vencimento = 'BOM PARA '
 WHERE codigo_banco = 237;
INSERT INTO vorna_fin.historico_conciliacao_extrato (id_histor_conciliacao_extrato, codigo_banco,
       historico_correspondente, codigo_historico_bancario, codigo_historico_bancario_deb, forma_busca_hist_bancario,
       atualiza_extrato) VALUES
  (1, 104, 'TARIFA BANCARIA', NULL, 7001, 0, 1), (2, 104, 'DEP DINHEIRO', 7002, NULL, 1, 1);
SELECT setval('vorna_fin.sq_histor_conciliacao_extrato', 10);
INSERT INTO vorna_fin.produto_financeiro (id_produto_financeiro, descricao) VALUES
  (1, 'CDB'), (2, 'Fundo DI'), (3, 'Poupança'), (4, 'Conta garantida');
INSERT INTO vorna_fin.banco_produto_financeiro (id_banco_produto_financeiro, id_produto_financeiro, codigo_banco)
  VALUES (1, 1, 104), (2, 4, 104);
SELECT setval('vorna_fin.sq_banco_produto_financeiro', 10);

-- Paid list: the operator may cancel write-offs; the cheque 000998 above paid
-- title 7100 (its cancellation asks for the cheque's justification).
UPDATE vorna_rh.funcionario SET cancelar_liquidacao = 1 WHERE username = 'OPERADOR';
INSERT INTO vorna_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor,
       numero_titulo, sequencial_especie_titulo, origem, data_emissao, data_vencimento_original, data_vencimento,
       valor, codigo_indice, situacao_aprovacao) VALUES
  (7100, 1, 1, 501, 'NF-7100', 1, 'M', DATE '2026-12-10', DATE '2026-12-23', DATE '2026-12-23', 1800.00, 1, 'A');
INSERT INTO vorna_fin.pagamento_titulo (sequencial_pagamento_titulo, sequencial_titulo_pagar, sequencial_movimento_bancario,
       codigo_tipo_baixa, data, valor_bruto, valor_liquido, valor_baixa_titulo, moeda_pagamento, usuario, data_criacao) VALUES
  (7101, 7100, 7102, 1, DATE '2026-12-23', 1800.00, 1800.00, 1800.00, 1, 'OPERADOR', TIMESTAMP '2026-12-23 10:00');
-- erp-host cancela-baixa --titulo 7110 --data 26/12/2026 reopens this title paid by a transfer.
INSERT INTO vorna_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor,
       numero_titulo, sequencial_especie_titulo, origem, data_emissao, data_vencimento_original, data_vencimento,
       valor, codigo_indice, situacao_aprovacao) VALUES
  (7110, 1, 1, 501, 'NF-7110', 1, 'M', DATE '2026-12-15', DATE '2026-12-26', DATE '2026-12-26', 640.00, 1, 'A');
INSERT INTO vorna_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, codigo_empresa, data,
       codigo_historico, codigo_especie_movimento, tipo, valor, origem, documento, situacao, data_criacao) VALUES
  (7110, 1, 1, DATE '2026-12-26', 10, 'DEB', 'D', 640.00, 'P', 'TED-7110', 'L', TIMESTAMP '2026-12-26 11:00');
INSERT INTO vorna_fin.pagamento_titulo (sequencial_pagamento_titulo, sequencial_titulo_pagar, sequencial_movimento_bancario,
       codigo_tipo_baixa, data, valor_bruto, valor_liquido, valor_baixa_titulo, moeda_pagamento, usuario, data_criacao) VALUES
  (7110, 7110, 7110, 1, DATE '2026-12-26', 640.00, 640.00, 640.00, 1, 'OPERADOR', TIMESTAMP '2026-12-26 11:00');

-- Under the unified chart of accounts (plano_contas_unificado = 1) the fee
-- history's commitment 3103 is the ledger account '3103', charged only to the
-- slaughter cost object; the deposit's commitment 3101 has no cost centre.
INSERT INTO vorna_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, codigo_conta_pai, ativa,
       possui_centro_custo) VALUES
  (7101, 1, '3103', 'Tarifas bancárias', NULL, 1, 1), (7102, 1, '3101', 'Insumos de produção', NULL, 1, 0);
INSERT INTO vorna_fis.conta_contabil_objeto_custo (codigo_conta_contabil, codigo_objeto_custo) VALUES (7101, 210);
