-- Settling receivable titles: the write-off types of the six kinds with their
-- bank account and history, a forbidden pair, the receipts' accounts and
-- switches, open titles of two clients (late, with a discount date, with a
-- rebate) and settlements of the period by bank and by cash. OPERADOR may
-- undo a settlement, JFERRAZ may not.
UPDATE vorna_fis.empresa SET codigo_historico_recebimento = 40;
INSERT INTO vorna_fin.historico_bancario (codigo_historico_bancario, descricao, codigo_especie_movimento,
                                          permite_alterar_especie) VALUES
  (40, 'Recebimento de títulos', 'DEP', 1),
  (41, 'Recebimento em depósito', 'DEP', 0);
INSERT INTO vorna_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, codigo_conta_pai, ativa) VALUES
  (9010, 1, '3.2', 'Receitas e despesas de recebimento', NULL, 1),
  (9011, 1, '3.2.01.001', 'Juros e multas recebidos', 9010, 1),
  (9012, 1, '3.2.02.001', 'Descontos concedidos', 9010, 1),
  (9013, 1, '3.2.02.002', 'Abatimentos concedidos', 9010, 1);
UPDATE vorna_fin.parametros SET rec_acrescimo1 = 9011, rec_desconto1 = 9012, rec_desconto2 = 9013,
       rec_acrescimo1_multa = 1, rec_acrescimo1_mora = 1, rec_desconto1_desconto_ate = 1,
       rec_desconto2_abatimento = 1, rec_acrescimo2_permite_conta = 0, rec_acrescimo2_permite_valor = 0;
INSERT INTO vorna_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, pagar, receber, sequencial_conta_corrente,
                                  permite_alterar_conta, codigo_historico_bancario, permite_alterar_historico) VALUES
  (60, 'Recebimento em banco', 'B', 0, 1, 1, 1, 40, 1),
  (61, 'Recebimento à vista', 'D', 0, 1, NULL, 1, NULL, 1),
  (62, 'Desconto em folha', 'F', 0, 1, NULL, 1, NULL, 1),
  (63, 'Cancelamento de título', 'N', 0, 1, NULL, 1, NULL, 1),
  (64, 'Cheque pré-datado', 'C', 0, 1, NULL, 1, NULL, 1),
  (65, 'Conversão em novos títulos', 'V', 0, 1, NULL, 1, NULL, 1);
-- cash does not settle titles in bank collection
INSERT INTO vorna_fin.tipo_baixa_especie_cobranca (codigo_tipo_baixa, id_especie_cobranca) VALUES (61, 1);
UPDATE vorna_rh.funcionario SET cancelar_liquidacao = 1 WHERE username = 'OPERADOR';
UPDATE vorna_rh.funcionario SET cancelar_liquidacao = 0 WHERE username = 'JFERRAZ';

-- Open titles to settle (company 1, keys 9020 on) and two settled this week.
INSERT INTO vorna_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, codigo_cliente,
       sequencial_especie_titulo, numero_titulo, data_emissao, data_vencimento_original, data_vencimento, valor,
       codigo_indice, codigo_empenho, origem, manual, id_especie_cobranca, multa, mora_diaria, desconto, data_desconto,
       abatimento, usuario_criacao, data_criacao, numero_titulo_banco) VALUES
  -- three days late: 2 % fine and 0,50 a day
  (9020, 1, 1, 9101, 1, 'LQ-1', current_date - 33, current_date - 3, current_date - 3, 1200.00, 1, 5101, 'D', 1, 2,
   2, 0.50, 0, NULL, 0, 'OPERADOR', current_date - 33, '0009020'),
  -- 10 % off (80,00) until five days from today
  (9021, 1, 1, 9101, 1, 'LQ-2', current_date - 10, current_date + 10, current_date + 10, 800.00, 1, 5101, 'D', 1, 2,
   0, 0, 10.00, current_date + 5, 0, 'OPERADOR', current_date - 10, '0009021'),
  -- a rebate of 15,00; in bank collection
  (9022, 1, 1, 9102, 2, 'LQ-3', current_date - 10, current_date + 20, current_date + 20, 450.00, 1, 5101, 'D', 1, 1,
   0, 0, 0, NULL, 15.00, 'OPERADOR', current_date - 10, '0009022'),
  (9023, 1, 1, 9102, 2, 'LQ-4', current_date - 10, current_date + 30, current_date + 30, 300.00, 1, 5101, 'D', 1, 2,
   0, 0, 0, NULL, 0, 'OPERADOR', current_date - 10, '0009023'),
  (9024, 1, 1, 9101, 1, 'LQ-5', current_date - 20, current_date - 2, current_date - 2, 650.00, 1, 5101, 'D', 1, 2,
   0, 0, 0, NULL, 0, 'OPERADOR', current_date - 20, '0009024'),
  (9025, 1, 1, 9102, 2, 'LQ-6', current_date - 20, current_date - 1, current_date - 1, 120.00, 1, 5101, 'D', 1, 2,
   0, 0, 0, NULL, 0, 'OPERADOR', current_date - 20, '0009025');
-- LQ-5 received in the bank two days ago, LQ-6 in cash yesterday
INSERT INTO vorna_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, data, codigo_historico,
       codigo_especie_movimento, tipo, documento, origem, valor, codigo_empresa, usuario, data_criacao) VALUES
  (9020, 1, current_date - 2, 40, 'DEP', 'C', 'LQ-5', 'R', 650.00, 1, 'OPERADOR', current_date - 2 + time '11:00');
INSERT INTO vorna_fin.recebimento_titulo (sequencial_movimento_bancario, sequencial_titulo_receber, codigo_tipo_baixa,
       valor_bruto, valor_liquido, data, usuario, data_criacao) VALUES
  (9020, 9024, 60, 650.00, 650.00, current_date - 2, 'OPERADOR', current_date - 2 + time '11:00');
INSERT INTO vorna_fin.recebimento_fatura (id_recebimento_fatura, sequencial_titulo_receber, codigo_tipo_baixa, data,
       valor_bruto, valor_liquido, usuario, data_criacao, observacao) VALUES
  (9025, 9025, 61, current_date - 1, 120.00, 120.00, 'OPERADOR', current_date - 1 + time '15:00', 'Pago no balcão');

-- Received cheques take the kind CHQ; LQ-7 was received yesterday with a
-- post-dated cheque (the workstation CAIXA01 reads cheques on COM2).
INSERT INTO vorna_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES (20, 'CHQ', 'Cheque pré-datado');
UPDATE vorna_fin.parametros SET sequencial_especie_cheque = 20;
INSERT INTO vorna_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, codigo_cliente,
       sequencial_especie_titulo, numero_titulo, data_emissao, data_vencimento_original, data_vencimento, valor,
       codigo_indice, codigo_empenho, origem, manual, id_especie_cobranca, usuario_criacao, data_criacao,
       numero_titulo_banco) VALUES
  (9026, 1, 1, 9102, 2, 'LQ-7', current_date - 15, current_date + 5, current_date + 5, 380.00, 1, 5101, 'D', 1, 2,
   'OPERADOR', current_date - 15, '0009026');
INSERT INTO vorna_fin.cheque_pre (sequencial_cheque_pre, codigo_banco, codigo_agencia, numero_conta, numero_cheque,
       vencimento, vencimento_original, data, codigo_cliente, codigo_empresa, codigo_empresa_local, valor, tipo_pessoa,
       sequencial_conta_corrente, sequencial_especie_titulo, portador, codigo_barra) VALUES
  (9026, '104', '0567', '765432', '000321', current_date + 30, current_date + 30, current_date - 1, 9102, 1, 1, 380.00,
   'F', 1, 20, 'Helena Duarte Vasconcelos', '104056780180003210500007654321');
INSERT INTO vorna_fin.recebimento_titulo_cheque (id_recebimento_titulo_cheque, sequencial_titulo_receber,
       codigo_tipo_baixa, valor_bruto, valor_liquido, data, usuario, data_criacao) VALUES
  (9026, 9026, 64, 380.00, 380.00, current_date - 1, 'OPERADOR', current_date - 1 + time '16:00');
INSERT INTO vorna_fin.link_recebimento_cheque (id_recebimento_titulo_cheque, sequencial_cheque_pre) VALUES (9026, 9026);

-- LQ-8 was converted yesterday into the promissory note 9028 (kind NPR).
INSERT INTO vorna_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES (21, 'NPR', 'Nota promissória');
INSERT INTO vorna_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, codigo_cliente,
       sequencial_especie_titulo, numero_titulo, data_emissao, data_vencimento_original, data_vencimento, valor,
       codigo_indice, codigo_empenho, origem, manual, id_especie_cobranca, usuario_criacao, data_criacao,
       numero_titulo_banco) VALUES
  (9027, 1, 1, 9101, 1, 'LQ-8', current_date - 40, current_date - 5, current_date - 5, 540.00, 1, 5101, 'D', 1, 2,
   'OPERADOR', current_date - 40, '0009027'),
  (9028, 1, 1, 9101, 21, '9028', current_date - 1, current_date + 60, current_date + 60, 540.00, 1, 5101, 'D', 0, 2,
   'OPERADOR', current_date - 1, '.');
INSERT INTO vorna_fin.conversao_titulo_receber (sequencial_conversao, data, codigo_cliente, usuario, data_criacao) VALUES
  (9027, current_date - 1, 9101, 'OPERADOR', current_date - 1 + time '17:00');
INSERT INTO vorna_fin.item_conversao_receber (sequencial_item_conversao, sequencial_conversao, sequencial_titulo_origem,
       sequencial_titulo_destino) VALUES (9027, 9027, 9027, NULL), (9028, 9027, NULL, 9028);
INSERT INTO vorna_fin.recebimento_fatura (id_recebimento_fatura, sequencial_titulo_receber, codigo_tipo_baixa, data,
       valor_bruto, valor_liquido, usuario, data_criacao, sequencial_conversao) VALUES
  (9027, 9027, 65, current_date - 1, 540.00, 540.00, 'OPERADOR', current_date - 1 + time '17:00', 9027);
