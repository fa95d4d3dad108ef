-- Payments: currencies, write-off types with their default accounts, the
-- financial parameters and ledger accounts of the payment lines, and open
-- titles of several suppliers to pay (late with fine and late charge, with
-- discounts, in dollars at a contracted rate, partly paid), an open advance
-- and a supplier credit still to identify.
UPDATE vorna.config_vorna SET moeda_nacional = 1, moeda_estrangeira1 = 2, conta_moeda_internacional = 0,
       codigo_pais_empresa = '1058', obrigatorio_banco_pagar = 0, obrigatorio_aceite_pagamento = 0,
       permite_alterar_data_baixa = 1, imprime_recibo_liq_pagar = 0;

INSERT INTO vorna_fin.indice (codigo_indice, descricao, cifra, mascara) VALUES (3, 'Euro', '€', '##,###,##0.00');
INSERT INTO vorna_fin.indice_cotacao (codigo_indice, data, valor) VALUES (3, DATE '2026-12-01', 5.60);

INSERT INTO vorna_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES
  (10, 'ADT', 'Adiantamento'), (11, 'INV', 'Invoice');
INSERT INTO vorna_fin.especie_titulo_usuario (id_especie_titulo, usuario) VALUES (10, 'OPERADOR'), (11, 'OPERADOR');

INSERT INTO vorna_fin.especie_movimento (codigo_especie_movimento, descricao, tipo, solicita_vencimento) VALUES
  ('DEB', 'Débito em conta', 'D', 0),
  ('CHE', 'Cheque', 'D', 1),
  ('TED', 'Transferência eletrônica', 'D', 0),
  ('ADT', 'Compensação de adiantamento', 'M', 0),
  ('DEP', 'Depósito', 'C', 0);
INSERT INTO vorna_fin.historico_bancario (codigo_historico_bancario, descricao, codigo_especie_movimento,
                                          permite_alterar_especie, gera_credito_indefinido) VALUES
  (10, 'Pagamento a fornecedor', 'DEB', 1, 0),
  (11, 'Pagamento com cheque', 'CHE', 0, 0),
  (12, 'Compensação de adiantamento', 'ADT', 1, 0),
  (20, 'Crédito não identificado', 'DEP', 1, 1);

INSERT INTO vorna_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, codigo_conta_pai, ativa) VALUES
  (9000, 1, '3.1', 'Resultado financeiro', NULL, 1),
  (9001, 1, '3.1.01.001', 'Juros e multas passivos', 9000, 1),
  (9002, 1, '3.1.02.001', 'Descontos obtidos', 9000, 1),
  (9003, 1, '3.1.02.002', 'Abatimentos obtidos', 9000, 1),
  (9004, 1, '3.1.09.001', 'Conta encerrada', 9000, 0);
INSERT INTO vorna_fis.filial (codigo_empresa, codigo_empresa_filial) VALUES (1, 2), (1, 3);

UPDATE vorna_fin.parametros SET pag_acrescimo1 = 9001, pag_desconto1 = 9002, pag_desconto2 = 9003,
       pag_acrescimo1_multa = 1, pag_acrescimo1_mora = 1, pag_acrescimo1_outros = 1,
       pag_desconto1_desconto_ate = 1, pag_desconto1_desconto_diario = 1, pag_desconto2_abatimento = 1,
       permite_pagamento_antecipado = 1, emite_aviso_saldo_adiantamento = 0, aprovacao_liq_cancel_pagar = 0;

UPDATE vorna_fin.tipo_baixa SET exibir_alerta_adiantamento = 1 WHERE codigo_tipo_baixa = 1;
INSERT INTO vorna_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, pagar, imprime_cheque_avulso,
                                  exibir_alerta_adiantamento, informar_numero_recibo) VALUES
  (30, 'Cancelamento', 'N', 1, 0, 0, 0),
  (31, 'Compensação de adiantamentos', 'A', 1, 0, 0, 0),
  (32, 'Encontro de contas', 'CD', 1, 0, 0, 0),
  (33, 'Crédito de fornecedor', 'B', 0, 0, 0, 0);
INSERT INTO vorna_fin.tipo_baixa_conta_default (codigo_tipo_baixa, codigo_empresa, sequencial_conta_corrente,
                                                permite_alterar_conta, permite_alterar_historico) VALUES
  (1, 1, 1, 1, 1),
  (31, NULL, 1, 1, 1),
  (32, NULL, 1, 1, 1);

-- Titles to pay, due around the demo's base date (26/12/2026).
INSERT INTO vorna_mat.fornecedor (codigo_fornecedor, razao_social, nome_fantasia, tipo_pessoa, cgc, cidade, uf) VALUES
  (511, 'Pampa Genetics LLC', 'Pampa Genetics', 'J', NULL, 'Austin', 'TX');
INSERT INTO vorna_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor,
       numero_titulo, sequencial_especie_titulo, origem, data_emissao, data_vencimento_original, data_vencimento,
       valor, codigo_indice, multa, mora_diaria, valor_juros, desconto, tipo_desconto, data_desconto,
       desconto_diario, abatimento, despesas, taxa_boleto, valor_fechamento_cambio, data_fechamento_cambio,
       codigo_banco, situacao_aprovacao, pagamento_antecipado_liberado) VALUES
  (3001, 1, 1, 501, 'NF-1001', 1, 'M', DATE '2026-12-01', DATE '2026-12-30', DATE '2026-12-30',
   1500.00, 1, 0, 0, 0, NULL, NULL, NULL, 0, 0, 0, 0, NULL, NULL, 104, 'A', 1),
  (3002, 1, 1, 501, 'NF-1002', 1, 'M', DATE '2026-11-20', DATE '2026-12-10', DATE '2026-12-10',
   2000.00, 1, 40.00, 1.50, 0, NULL, NULL, NULL, 0, 0, 0, 0, NULL, NULL, 104, 'A', 1),
  (3003, 1, 1, 502, 'DUP-2001/1', 1, 'M', DATE '2026-12-05', DATE '2027-01-15', DATE '2027-01-15',
   1200.00, 1, 0, 0, 0, 2.00, 'P', DATE '2026-12-31', 0.50, 30.00, 0, 0, NULL, NULL, 237, 'A', 1),
  (3004, 1, 1, 511, 'INV-77', 11, 'M', DATE '2026-12-02', DATE '2026-12-28', DATE '2026-12-28',
   1000.00, 2, 0, 0, 0, NULL, NULL, NULL, 0, 0, 0, 0, 5.10, DATE '2026-12-20', NULL, 'A', 1),
  (3005, 1, 1, 503, 'NF-3005', 1, 'M', DATE '2026-12-01', DATE '2026-12-26', DATE '2026-12-26',
   800.00, 1, 0, 0, 0, NULL, NULL, NULL, 0, 0, 0, 0, NULL, NULL, NULL, 'A', 1),
  (3006, 1, 1, 501, 'ADT-0042', 10, 'A', DATE '2026-11-25', DATE '2026-11-30', DATE '2026-11-30',
   700.00, 1, 0, 0, 0, NULL, NULL, NULL, 0, 0, 0, 0, NULL, NULL, NULL, 'A', 1),
  (3007, 1, 1, 505, 'DARF-12/2026', 1, 'D', DATE '2026-12-10', DATE '2026-12-31', DATE '2026-12-31',
   250.00, 1, 0, 0, 0, NULL, NULL, NULL, 0, 0, 0, 0, NULL, NULL, NULL, 'A', 1),
  (3008, 1, 1, 501, 'NF-1010', 1, 'M', DATE '2026-12-12', DATE '2027-01-10', DATE '2027-01-10',
   600.00, 1, 0, 0, 0, NULL, NULL, NULL, 0, 0, 0, 0, NULL, NULL, NULL, 'A', 1),
  (3009, 1, 1, 501, 'NF-1011', 1, 'M', DATE '2026-12-12', DATE '2027-01-20', DATE '2027-01-20',
   400.00, 1, 0, 0, 0, NULL, NULL, NULL, 0, 0, 0, 0, NULL, NULL, NULL, 'A', 1);

-- NF-3005 was partly paid (300,00 of 800,00); the advance ADT-0042 was paid
-- to the supplier in November and is still open to compensate.
INSERT INTO vorna_fin.pagamento_fatura (id_pagamento_fatura, sequencial_titulo_pagar, codigo_tipo_baixa, valor_bruto,
                                        valor_liquido, data, valor_baixa_titulo) VALUES
  (901, 3005, 1, 300.00, 300.00, DATE '2026-12-20', 300.00),
  (902, 3006, 1, 700.00, 700.00, DATE '2026-11-25', 700.00);

-- A credit of 1.000,00 of Nutrição Animal Cerrado from a return of goods.
INSERT INTO vorna_fin.credito_pagar (id_credito_pagar, codigo_fornecedor, codigo_tipo_baixa, data, valor,
                                     codigo_empresa, codigo_indice, documento) VALUES
  (1, 501, 33, current_date, 1000.00, 1, 1, 'NFD-000123');
SELECT setval('vorna_fin.sq_credito_pagar', 1000);
