-- Electronic payments ready to send to the banks with layouts of their own,
-- one approved batch per bank (after 40_remessa.sql, whose suppliers, item
-- function and company address they use). Lotes carry the payment service
-- types: 20 suppliers, 22 bills and tributes, 98 transfers between own accounts.
UPDATE vorna_mat.fornecedor SET e_mail = 'financeiro@energisa.com.br', fone = '(65) 3316-5000'
 WHERE codigo_fornecedor = 504;
UPDATE vorna_mat.fornecedor SET e_mail = 'cobranca@cerradonutricao.com.br', fone = '(66) 3421-7788'
 WHERE codigo_fornecedor = 501;

-- Itaú (341): batch 5, account 5.
INSERT INTO vorna_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia, nome, cidade, uf) VALUES
  (5, 341, '0912', '0', 'Rondonópolis Itaú', 'Rondonópolis', 'MT');
INSERT INTO vorna_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta,
                                      digito_conta, nome) VALUES
  (5, 5, 1, '45678', '9', 'Itaú - Pagamentos');
INSERT INTO vorna_fin.parametro_pagamento_eletronico (sequencial_conta_corrente, diretorio_arquivo_remessa,
                                                      diretorio_arquivo_retorno, sequencial_paga_eletronico) VALUES
  (5, '/tmp/erp-remessa/', '/tmp/erp-retorno/', 0);
INSERT INTO vorna_fin.pagamento_eletronico (sequencial_pagamento, codigo_empresa, sequencial_conta_corrente,
                                            numero_pagamento, data_pagamento, tipo, situacao, remessa_pix) VALUES
  (5, 1, 5, 105, DATE '2026-12-28', 'E', 'A', 0);

-- Credit at Itaú, TED to Bradesco (two-character account digit), PIX by key,
-- two slips (one with a rebate), a utility bill, DARF, GPS, GARE and a
-- transfer to the feedlot's account.
SELECT pg_temp.item_titulo(5, 1101, 501, '55120-1', 1520.40, '01', 20, 341,
  '{"banco":"341","agencia":"0912","dig_agencia":"0","conta":"12345","dig_conta":"6","tipo_documento":"01"}');
SELECT pg_temp.item_titulo(5, 1102, 502, 'CTE-90121', 3890.00, '41', 20, 341,
  '{"banco":"237","agencia":"2290","dig_agencia":"7","conta":"77123","dig_conta":"45","tipo_documento":"05","despesas":12.5}');
SELECT pg_temp.item_titulo(5, 1103, 503, 'RECIBO 91', 640.00, '45', 20, 341,
  '{"tipo_chave":"03","chave_pix":"52998224725","banco":"1","tipo_documento":"05"}');
SELECT pg_temp.item_titulo(5, 1104, 504, 'FAT 2026/12', 812.37, '31', 20, 341,
  '{"banco":"341","valor_documento":812.37,"fator":"1674","dv":"1","indice":1,"campo_livre":"1570012345678901234567890","nosso_numero":"157/00123456-7","carteira":"157","pagador":"FRIGORIFICO SERRA AZUL LTDA"}');
SELECT pg_temp.item_titulo(5, 1105, 501, 'DUP 4480/1', 1000.00, '31', 20, 341,
  '{"banco":"001","valor_documento":1030.00,"fator":"1674","dv":"9","indice":1,"campo_livre":"0000002900123456700017000","nosso_numero":"29001234567","carteira":"17","abatimento":30,"pagador":"FRIGORIFICO SERRA AZUL LTDA"}');
SELECT pg_temp.item_titulo(5, 1106, 504, 'CONTA 12/2026', 486.90, '13', 22, 341,
  '{"contribuinte":"Energisa Mato Grosso"}');
UPDATE vorna_fin.titulo_pagar_modalidade SET linha_digitavel_boleto = '836000000049869000481000901234567898012345678903'
 WHERE id_titulo_pagar_modalidade = 1106;
SELECT pg_temp.item_titulo(5, 1107, 505, 'DARF IRRF 11/2026', 1875.10, '16', 22, 341,
  '{"receita":"0561","tipo_contribuinte":"2","id_contribuinte":"12.457.836/0001-07","contribuinte":"Frigorífico Serra Azul Ltda","referencia":"","exercicio":"30112026"}');
SELECT pg_temp.item_titulo(5, 1108, 505, 'GPS 11/2026', 9630.00, '17', 22, 341,
  '{"receita":"2100","tipo_contribuinte":"1","id_contribuinte":"12.457.836/0001-07","contribuinte":"Frigorífico Serra Azul Ltda","exercicio":"112026"}');
SELECT pg_temp.item_titulo(5, 1109, 504, 'GARE ICMS 11/2026', 3120.45, '22', 22, 341,
  '{"receita":"0462","tipo_contribuinte":"2","id_contribuinte":"12.457.836/0001-07","contribuinte":"Frigorífico Serra Azul Ltda","exercicio":"112026"}');
UPDATE vorna_fin.titulo_pagar_modalidade
   SET inscricao_estadual = '13.245.678-9', codigo_divida_ativa = '0', numero_parcela_notificacao = '0',
       valor_honorario = 0
 WHERE id_titulo_pagar_modalidade = 1109;
INSERT INTO vorna_fin.item_pagamento_transferencia (sequencial_item_pagamento, sequencial_pagamento,
       sequencial_conta_corrente_destino, valor, modalidade_pagamento, finalidade_doc, codigo_compensacao, comp_tipo_servico)
VALUES (1110, 5, 4, 25000.00, '43', 98, '018', '1');

-- Banco do Brasil (1): batch 6 of the feedlot (company 7), account 4. Its
-- slips go in a lote of service type 98, as the bank asks.
INSERT INTO vorna_fin.parametro_pagamento_eletronico (sequencial_conta_corrente, diretorio_arquivo_remessa,
                                                      diretorio_arquivo_retorno, sequencial_paga_eletronico,
                                                      codigo_convenio_pagfor) VALUES
  (4, '/tmp/erp-remessa/', '/tmp/erp-retorno/', 0, '123456');
INSERT INTO vorna_fin.pagamento_eletronico (sequencial_pagamento, codigo_empresa, sequencial_conta_corrente,
                                            numero_pagamento, data_pagamento, tipo, situacao, remessa_pix) VALUES
  (6, 7, 4, 106, DATE '2026-12-28', 'E', 'A', 0);
-- Credit at BB, a TED under 5000.00 (sent as a DOC) and one above, two slips
-- (one without its value: the bar code is rebuilt), FGTS with its W, DARF,
-- DARF Simples, GARE and a transfer to the company's account at Caixa.
SELECT pg_temp.item_titulo(6, 1201, 501, '77001-2', 1520.40, '01', 20, 1,
  '{"banco":"001","agencia":"3345","dig_agencia":"X","conta":"55012","dig_conta":"3","tipo_documento":"01"}');
SELECT pg_temp.item_titulo(6, 1202, 502, 'CTE-90555', 3890.00, '03', 20, 1,
  '{"banco":"341","agencia":"0912","dig_agencia":"0","conta":"456712","dig_conta":"8","compensacao":"018","tipo_documento":"05"}');
SELECT pg_temp.item_titulo(6, 1203, 503, 'RECIBO 95', 6200.00, '03', 20, 1,
  '{"banco":"237","agencia":"2290","dig_agencia":"7","conta":"88123","dig_conta":"1","compensacao":"018","tipo_documento":"05"}');
SELECT pg_temp.item_titulo(6, 1204, 504, 'FAT 2026/12B', 812.37, '31', 98, 1,
  '{"banco":"341","valor_documento":812.37,"fator":"1674","dv":"1","indice":1,"campo_livre":"1570012345678901234567890","nosso_numero":"157/00123456-7","pagador":"CONFINAMENTO BOA VISTA"}');
SELECT pg_temp.item_titulo(6, 1205, 501, 'DUP 4490/1', 2300.00, '31', 98, 1,
  '{"banco":"001","valor_documento":0,"fator":"1668","dv":"0","indice":1,"campo_livre":"0000002900123456700017000","nosso_numero":"29001234567","venc":"2026-12-22","multa":46.00,"mora":2.30,"pagador":"CONFINAMENTO BOA VISTA"}');
SELECT pg_temp.item_titulo(6, 1206, 506, 'FGTS 11/2026', 4210.55, '11', 22, 1,
  '{"codigo_barra":"85870000042105502702026120745781293000120117","fgts":1,"receita":"0115","tipo_contribuinte":"1","id_contribuinte":"45.781.293/0001-20","id_fgts":"4578129300012011","lacre":"987654321","dig_lacre":"03"}');
SELECT pg_temp.item_titulo(6, 1207, 505, 'DARF IRPJ 11/2026', 2875.10, '16', 22, 1,
  '{"receita":"2089","tipo_contribuinte":"1","id_contribuinte":"45.781.293/0001-20","contribuinte":"Confinamento Boa Vista","referencia":"","exercicio":"30112026"}');
SELECT pg_temp.item_titulo(6, 1208, 505, 'DAS 11/2026', 1500.00, '18', 22, 1,
  '{"receita":"6106","tipo_contribuinte":"1","id_contribuinte":"45.781.293/0001-20","contribuinte":"Confinamento Boa Vista","exercicio":"30112026","receita_bruta":30000.00}');
SELECT pg_temp.item_titulo(6, 1209, 505, 'GARE ICMS 11/2026', 980.00, '22', 22, 1,
  '{"tipo_contribuinte":"1","id_contribuinte":"45.781.293/0001-20","contribuinte":"Confinamento Boa Vista","exercicio":"112026"}');
UPDATE vorna_fin.titulo_pagar_modalidade
   SET inscricao_estadual = '13.245.678-9', codigo_divida_ativa = '0', numero_parcela_notificacao = '0'
 WHERE id_titulo_pagar_modalidade = 1209;
INSERT INTO vorna_fin.item_pagamento_transferencia (sequencial_item_pagamento, sequencial_pagamento,
       sequencial_conta_corrente_destino, valor, modalidade_pagamento, finalidade_doc, codigo_compensacao, comp_tipo_servico)
VALUES (1210, 6, 1, 25000.00, '03', 98, '018', '1');

-- HSBC (399): batch 7, account 7. Its file carries every segment of an item
-- under the item's number; modality 34 adds a segment D.
INSERT INTO vorna_fin.banco (codigo_banco, nome, leiaute_pagfor, remessa_pagamento_eletronico, codigo_ispb) VALUES
  (399, 'HSBC Bank Brasil S.A.', 'CNAB 240', 'hsbc', '01701201');
INSERT INTO vorna_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia, nome, cidade, uf) VALUES
  (7, 399, '1180', '0', 'Rondonópolis HSBC', 'Rondonópolis', 'MT');
INSERT INTO vorna_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta,
                                      digito_conta, nome) VALUES
  (7, 7, 1, '0123456', '78', 'HSBC - Pagamentos');
INSERT INTO vorna_fin.parametro_pagamento_eletronico (sequencial_conta_corrente, diretorio_arquivo_remessa,
                                                      diretorio_arquivo_retorno, sequencial_paga_eletronico,
                                                      identificacao_empresa) VALUES
  (7, '/tmp/erp-remessa/', '/tmp/erp-retorno/', 0, '4512');
INSERT INTO vorna_fin.pagamento_eletronico (sequencial_pagamento, codigo_empresa, sequencial_conta_corrente,
                                            numero_pagamento, data_pagamento, tipo, situacao, remessa_pix) VALUES
  (7, 1, 7, 107, DATE '2026-12-28', 'E', 'A', 0);
-- Credit at HSBC, a DOC to Itaú with expenses, a payment order (07), a slip
-- of HSBC with a rebate, an INSS payment (34) and a transfer.
SELECT pg_temp.item_titulo(7, 1301, 501, '88010-4', 1520.40, '01', 20, 399,
  '{"banco":"399","agencia":"1180","dig_agencia":"0","conta":"0654321","dig_conta":"12","compensacao":"000","tipo_documento":"01"}');
SELECT pg_temp.item_titulo(7, 1302, 502, 'CTE-90777', 3890.00, '03', 20, 399,
  '{"banco":"341","agencia":"0912","dig_agencia":"0","conta":"456712","dig_conta":"8","compensacao":"700","tipo_documento":"05","despesas":12.5}');
SELECT pg_temp.item_titulo(7, 1303, 503, 'RECIBO 97', 640.00, '07', 20, 399,
  '{"banco":"399","compensacao":"000","tipo_documento":"05"}');
SELECT pg_temp.item_titulo(7, 1304, 504, 'FAT 2026/12C', 1200.00, '31', 20, 399,
  '{"banco":"399","agencia":"1180","dig_agencia":"0","conta":"0777001","dig_conta":"5","valor_documento":1200.00,"fator":"1674","dv":"9","indice":1,"campo_livre":"1570012345678901234567890","nosso_numero":"0001234567","carteira":"00","abatimento":30}');
SELECT pg_temp.item_titulo(7, 1305, 505, 'GPS 11/2026', 9630.00, '34', 20, 399,
  '{"tipo_documento":"05","banco":"399"}');
UPDATE vorna_fin.titulo_pagar_modalidade SET id_parametro_pagamento_inss = 2100 WHERE id_titulo_pagar_modalidade = 1305;
INSERT INTO vorna_fin.item_pagamento_transferencia (sequencial_item_pagamento, sequencial_pagamento,
       sequencial_conta_corrente_destino, valor, modalidade_pagamento, finalidade_doc, codigo_compensacao, comp_tipo_servico)
VALUES (1310, 7, 4, 25000.00, '03', 98, '700', '1');

-- Santander (33): batch 8, account 8, a ".TXT" file. Its agreement code is
-- built from the bank, the agency and the company's identification.
INSERT INTO vorna_fin.banco (codigo_banco, nome, leiaute_pagfor, remessa_pagamento_eletronico, codigo_ispb) VALUES
  (33, 'Banco Santander (Brasil) S.A.', 'CNAB 240', 'santander', '90400888');
INSERT INTO vorna_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia, nome, cidade, uf) VALUES
  (8, 33, '2271', '1', 'Rondonópolis Santander', 'Rondonópolis', 'MT');
INSERT INTO vorna_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta,
                                      digito_conta, nome) VALUES
  (8, 8, 1, '13001234', '5', 'Santander - Pagamentos');
INSERT INTO vorna_fin.parametro_pagamento_eletronico (sequencial_conta_corrente, diretorio_arquivo_remessa,
                                                      diretorio_arquivo_retorno, sequencial_paga_eletronico,
                                                      identificacao_empresa) VALUES
  (8, '/tmp/erp-remessa/', '/tmp/erp-retorno/', 0, '12345678');
INSERT INTO vorna_fin.pagamento_eletronico (sequencial_pagamento, codigo_empresa, sequencial_conta_corrente,
                                            numero_pagamento, data_pagamento, tipo, situacao, remessa_pix) VALUES
  (8, 1, 8, 108, DATE '2026-12-28', 'E', 'A', 0);
-- Credit at Santander, a TED with expenses, a credit order (35), a slip by
-- its bar code, a DARF, a vehicle licence (the plate keeps its letters), a
-- utility bill and a transfer.
SELECT pg_temp.item_titulo(8, 1401, 501, '99001-0', 1520.40, '01', 20, 33,
  '{"banco":"033","agencia":"2271","dig_agencia":"1","conta":"13009876","dig_conta":"4","compensacao":"000","tipo_documento":"01"}');
SELECT pg_temp.item_titulo(8, 1402, 502, 'CTE-90888', 3890.00, '03', 20, 33,
  '{"banco":"341","agencia":"0912","dig_agencia":"0","conta":"456712","dig_conta":"8","compensacao":"018","tipo_documento":"05","despesas":12.5}');
SELECT pg_temp.item_titulo(8, 1403, 503, 'RECIBO 99', 640.00, '35', 20, 33, '{"tipo_documento":"05"}');
SELECT pg_temp.item_titulo(8, 1404, 504, 'FAT 2026/12D', 812.37, '31', 20, 33,
  '{"banco":"341","valor_documento":812.37,"codigo_barra":"34191167400000812371570012345678901234567890"}');
SELECT pg_temp.item_titulo(8, 1405, 505, 'DARF IRRF 11/2026', 1875.10, '16', 22, 33,
  '{"receita":"0561","tipo_contribuinte":"1","id_contribuinte":"12.457.836/0001-07","contribuinte":"Frigorífico Serra Azul","referencia":""}');
SELECT pg_temp.item_titulo(8, 1406, 505, 'LICENCIAMENTO 2026', 180.50, '26', 22, 33,
  '{"receita":"3","tipo_contribuinte":"2","id_contribuinte":"12.457.836/0001-07","contribuinte":"Frigorífico Serra Azul","exercicio":"2026"}');
UPDATE vorna_fin.titulo_pagar_modalidade
   SET renavam = '123456789', novo_renavam = '01234567890', unidade_federativa = 'MT', codigo_municipio = '9077',
       placa = 'QBX1C23'
 WHERE id_titulo_pagar_modalidade = 1406;
SELECT pg_temp.item_titulo(8, 1407, 504, 'CONTA 12/2026', 486.90, '11', 22, 33,
  '{"codigo_barra":"83600000004869000481009012345678901234567890","contribuinte":"Energisa Mato Grosso"}');
INSERT INTO vorna_fin.item_pagamento_transferencia (sequencial_item_pagamento, sequencial_pagamento,
       sequencial_conta_corrente_destino, valor, modalidade_pagamento, finalidade_doc, codigo_compensacao, comp_tipo_servico)
VALUES (1410, 8, 4, 25000.00, '03', 98, '018', '1');

-- Citibank (745): batch 9, account 9; one record per item and a trailer.
INSERT INTO vorna_fin.banco (codigo_banco, nome, leiaute_pagfor, remessa_pagamento_eletronico, codigo_ispb) VALUES
  (745, 'Banco Citibank S.A.', 'CNAB 600', 'citibank', '33479023');
INSERT INTO vorna_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia, nome, cidade, uf) VALUES
  (9, 745, '0001', '0', 'São Paulo Paulista', 'São Paulo', 'SP');
INSERT INTO vorna_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta,
                                      digito_conta, nome) VALUES
  (9, 9, 1, '12345678', '9', 'Citibank - Pagamentos');
INSERT INTO vorna_fin.parametro_pagamento_eletronico (sequencial_conta_corrente, diretorio_arquivo_remessa,
                                                      diretorio_arquivo_retorno, sequencial_paga_eletronico) VALUES
  (9, '/tmp/erp-remessa/', '/tmp/erp-retorno/', 0);
INSERT INTO vorna_fin.pagamento_eletronico (sequencial_pagamento, codigo_empresa, sequencial_conta_corrente,
                                            numero_pagamento, data_pagamento, tipo, situacao, remessa_pix) VALUES
  (9, 1, 9, 109, DATE '2026-12-28', 'E', 'A', 0);
-- A TED to Itaú, a credit at Citibank, an administrative cheque for a
-- branch, a slip by its typeable line with a rebate and a transfer.
SELECT pg_temp.item_titulo(9, 1501, 502, 'CTE-90999', 3890.00, '001', 20, 745,
  '{"banco":"341","agencia":"0912","dig_agencia":"0","conta":"456712","dig_conta":"8","compensacao":"018","tipo_documento":"01"}');
SELECT pg_temp.item_titulo(9, 1502, 501, '99120-3', 1520.40, '001', 20, 745,
  '{"banco":"745","agencia":"0001","conta":"22334455","dig_conta":"1","compensacao":"000","tipo_documento":" 3"}');
SELECT pg_temp.item_titulo(9, 1503, 503, 'RECIBO 101', 640.00, '073', 20, 745,
  '{"banco":"745","compensacao":"000","tipo_documento":"05"}');
UPDATE vorna_fin.titulo_pagar_modalidade SET codigo_filial = '12' WHERE id_titulo_pagar_modalidade = 1503;
SELECT pg_temp.item_titulo(9, 1504, 504, 'FAT 2026/12E', 1000.00, '031', 20, 745,
  '{"banco":"341","compensacao":"000","tipo_documento":"01","abatimento":30}');
UPDATE vorna_fin.titulo_pagar_modalidade SET linha_digitavel_boleto = '34191570071234567890312345678903316740000103000'
 WHERE id_titulo_pagar_modalidade = 1504;
INSERT INTO vorna_fin.item_pagamento_transferencia (sequencial_item_pagamento, sequencial_pagamento,
       sequencial_conta_corrente_destino, valor, modalidade_pagamento, finalidade_doc, codigo_compensacao, comp_tipo_servico)
VALUES (1510, 9, 4, 25000.00, '001', 98, '018', '1');

-- Bradesco Pagfor (237, "CNAB 500"): batch 10, account 10. The bank sends one
-- layout at a time: this batch goes once 237 is switched to "CNAB 500" (the
-- demonstration does so after the CNAB 240 batches, as its observation says).
INSERT INTO vorna_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta,
                                      digito_conta, nome) VALUES
  (10, 3, 1, '0034567', '1', 'Bradesco - Pagfor');
INSERT INTO vorna_fin.parametro_pagamento_eletronico (sequencial_conta_corrente, diretorio_arquivo_remessa,
                                                      diretorio_arquivo_retorno, sequencial_paga_eletronico,
                                                      identificacao_empresa, conta_complementar) VALUES
  (10, '/tmp/erp-remessa/', '/tmp/erp-retorno/', 0, '87654321', '34567');
INSERT INTO vorna_fin.pagamento_eletronico (sequencial_pagamento, codigo_empresa, sequencial_conta_corrente,
                                            numero_pagamento, data_pagamento, tipo, situacao, remessa_pix,
                                            observacao) VALUES
  (10, 1, 10, 110, DATE '2026-12-28', 'E', 'A', 0, 'Leiaute CNAB 500');
-- A credit at Bradesco, a payment order to a person, a TED to Itaú, a slip
-- of Itaú, a late slip of Bradesco with a rebate and a transfer to the
-- feedlot's account.
SELECT pg_temp.item_titulo(10, 1601, 501, '55130-1', 1520.40, '01', 20, 237,
  '{"banco":"237","agencia":"2290","dig_agencia":"7","conta":"77123","dig_conta":"45","tipo_documento":"01"}');
UPDATE vorna_fin.titulo_pagar_modalidade SET hora_consulta_saldo = TIME '10:30' WHERE id_titulo_pagar_modalidade = 1601;
SELECT pg_temp.item_titulo(10, 1602, 503, 'RECIBO 120', 640.00, '02', 20, 237,
  '{"agencia":"2290","dig_agencia":"7","tipo_documento":"05"}');
UPDATE vorna_fin.titulo_pagar_modalidade SET instrucao = 'Retirar Ag' WHERE id_titulo_pagar_modalidade = 1602;
SELECT pg_temp.item_titulo(10, 1603, 502, 'CTE-91200', 3890.00, '03', 1, 237,
  '{"banco":"341","agencia":"0912","dig_agencia":"0","conta":"456712","dig_conta":"8","campo_livre":"C","tipo_documento":"05"}');
SELECT pg_temp.item_titulo(10, 1604, 504, 'FAT 2026/12P', 812.37, '31', 20, 237,
  '{"banco":"341","valor_documento":812.37,"fator":"1674","dv":"1","indice":1,"campo_livre":"1570012345678901234567890","nosso_numero":"157/00123456-7","carteira":"157"}');
SELECT pg_temp.item_titulo(10, 1605, 501, 'DUP 4520/1', 1000.00, '31', 20, 237,
  '{"banco":"237","agencia":"2290","dig_agencia":"7","conta":"77123","dig_conta":"4","valor_documento":1030.00,"fator":"1668","dv":"1","indice":1,"campo_livre":"2290090001234567800771230","nosso_numero":"00012345678","carteira":"09","venc":"2026-12-22","multa":20.00,"abatimento":30}');
INSERT INTO vorna_fin.item_pagamento_transferencia (sequencial_item_pagamento, sequencial_pagamento,
       sequencial_conta_corrente_destino, valor, modalidade_pagamento, finalidade_doc, codigo_compensacao, comp_tipo_servico)
VALUES (1610, 10, 4, 25000.00, '03', 1, '018', '1');

-- Safra (422, "CNAB 400"): batch 11, account 11; modalities by the bank's codes.
INSERT INTO vorna_fin.banco (codigo_banco, nome, leiaute_pagfor, remessa_pagamento_eletronico, codigo_ispb) VALUES
  (422, 'Banco Safra S.A.', 'CNAB 400', 'safra', '58160789');
INSERT INTO vorna_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia, nome, cidade, uf) VALUES
  (11, 422, '0051', '2', 'Cuiabá Safra', 'Cuiabá', 'MT');
INSERT INTO vorna_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta,
                                      digito_conta, nome) VALUES
  (11, 11, 1, '0123456', '7', 'Safra - Pagamentos');
INSERT INTO vorna_fin.parametro_pagamento_eletronico (sequencial_conta_corrente, diretorio_arquivo_remessa,
                                                      diretorio_arquivo_retorno, sequencial_paga_eletronico,
                                                      identificacao_empresa) VALUES
  (11, '/tmp/erp-remessa/', '/tmp/erp-retorno/', 0, '22446688');
INSERT INTO vorna_fin.pagamento_eletronico (sequencial_pagamento, codigo_empresa, sequencial_conta_corrente,
                                            numero_pagamento, data_pagamento, tipo, situacao, remessa_pix) VALUES
  (11, 1, 11, 111, DATE '2026-12-28', 'E', 'A', 0);
-- A TED to Itaú with a rebate, a credit at Safra to a person, a cheque, a
-- slip with a rebate, a late slip and a transfer.
SELECT pg_temp.item_titulo(11, 1701, 502, 'CTE-92010', 3890.00, 'TED', 1, 422,
  '{"banco":"341","agencia":"0912","dig_agencia":"0","conta":"456712","dig_conta":"8","tipo_documento":"DP","abatimento":5}');
SELECT pg_temp.item_titulo(11, 1702, 503, 'RECIBO 130', 640.00, 'CC', 1, 422,
  '{"banco":"422","agencia":"0051","dig_agencia":"2","conta":"445566","dig_conta":"1","tipo_documento":"RC"}');
SELECT pg_temp.item_titulo(11, 1703, 501, '66120-4', 1520.40, 'CHQ', 1, 422, '{"tipo_documento":"NF"}');
SELECT pg_temp.item_titulo(11, 1704, 504, 'FAT 2026/12S', 812.37, 'COB', 1, 422,
  '{"banco":"341","valor_documento":822.37,"nosso_numero":"0000000000000001234567890","codigo_barra":"34196167400000822371570012345678901234567890","abatimento":10,"tipo_documento":"FT"}');
SELECT pg_temp.item_titulo(11, 1705, 501, 'DUP 4530/1', 2300.00, 'CAB', 1, 422,
  '{"banco":"001","valor_documento":2300.00,"nosso_numero":"29001234567","codigo_barra":"00196166800002300000000002900123456700017000","venc":"2026-12-22","multa":46.00,"mora":2.30,"tipo_documento":"DP"}');
UPDATE vorna_fin.titulo_pagar_modalidade SET indicativo_forma_pagamento = '01' WHERE id_titulo_pagar_modalidade BETWEEN 1701 AND 1705;
INSERT INTO vorna_fin.item_pagamento_transferencia (sequencial_item_pagamento, sequencial_pagamento,
       sequencial_conta_corrente_destino, valor, modalidade_pagamento, finalidade_doc, codigo_compensacao, comp_tipo_servico)
VALUES (1710, 11, 4, 25000.00, 'TED', 1, '018', '1');

-- Unibanco (409): batch 12, account 12; one record per item by its modality.
INSERT INTO vorna_fin.banco (codigo_banco, nome, leiaute_pagfor, remessa_pagamento_eletronico, codigo_ispb) VALUES
  (409, 'Unibanco - União de Bancos Brasileiros S.A.', 'CNAB 320', 'unibanco', '33700394');
INSERT INTO vorna_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia, nome, cidade, uf) VALUES
  (12, 409, '0123', '4', 'Cuiabá Unibanco', 'Cuiabá', 'MT');
INSERT INTO vorna_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta,
                                      digito_conta, nome) VALUES
  (12, 12, 1, '456789', '0', 'Unibanco - Pagamentos');
INSERT INTO vorna_fin.parametro_pagamento_eletronico (sequencial_conta_corrente, diretorio_arquivo_remessa,
                                                      diretorio_arquivo_retorno, sequencial_paga_eletronico) VALUES
  (12, '/tmp/erp-remessa/', '/tmp/erp-retorno/', 0);
INSERT INTO vorna_fin.pagamento_eletronico (sequencial_pagamento, codigo_empresa, sequencial_conta_corrente,
                                            numero_pagamento, data_pagamento, tipo, situacao, remessa_pix) VALUES
  (12, 1, 12, 112, DATE '2026-12-28', 'E', 'A', 0);
-- A credit with charges (two-character account digit), a TED, a credit
-- order, a payment to a person, the three tributes, a slip of the bank, a
-- slip of Itaú and a transfer to the feedlot's account.
SELECT pg_temp.item_titulo(12, 1801, 501, '88120-1', 1520.40, '01', 1, 409,
  '{"banco":"409","agencia":"0123","dig_agencia":"4","conta":"77123","dig_conta":"1X","compensacao":"1","despesas":5.00}');
SELECT pg_temp.item_titulo(12, 1802, 502, 'CTE-93010', 3890.00, '02', 1, 409,
  '{"banco":"409","agencia":"0123","dig_agencia":"4","conta":"456712","dig_conta":"8","compensacao":"7"}');
SELECT pg_temp.item_titulo(12, 1803, 501, 'DUP 4540/1', 2300.00, '03', 1, 409,
  '{"banco":"409","agencia":"0123","dig_agencia":"4","conta":"88123","dig_conta":"2","compensacao":"5"}');
UPDATE vorna_fin.titulo_pagar SET numero_titulo_banco = '98765-4' WHERE sequencial_titulo_pagar = 1803;
SELECT pg_temp.item_titulo(12, 1804, 503, 'RECIBO 140', 640.00, '04', 1, 409,
  '{"banco":"409","agencia":"0123","dig_agencia":"4","compensacao":"3"}');
SELECT pg_temp.item_titulo(12, 1805, 505, 'DAS 11/2026', 50.00, '05', 1, 409,
  '{"compensacao":"1","receita":"6106","tipo_contribuinte":"1","id_contribuinte":"12.457.836/0001-07","contribuinte":"Frigorífico Serra Azul Ltda","exercicio":"30112026","receita_bruta":100000.00}');
SELECT pg_temp.item_titulo(12, 1806, 505, 'DARF IRRF 11/2026', 1875.10, '06', 1, 409,
  '{"compensacao":"1","receita":"0561","tipo_contribuinte":"1","id_contribuinte":"12.457.836/0001-07","contribuinte":"Frigorífico Serra Azul Ltda","referencia":"12345678901234567","exercicio":"30112026"}');
SELECT pg_temp.item_titulo(12, 1807, 505, 'GPS 11/2026', 9630.00, '07', 1, 409,
  '{"compensacao":"1","receita":"2100","tipo_contribuinte":"1","tipo_documento":"1","id_contribuinte":"12.457.836/0001-07","contribuinte":"Frigorífico Serra Azul Ltda","exercicio":"112026"}');
SELECT pg_temp.item_titulo(12, 1808, 504, 'FAT 2026/12U', 812.37, '30', 1, 409,
  '{"banco":"409","valor_documento":812.37,"nosso_numero":"12345678901","campo_livre":"0123456789012345678901234","compensacao":"1"}');
SELECT pg_temp.item_titulo(12, 1809, 504, 'FAT 2026/12V', 150.00, '31', 1, 409,
  '{"banco":"341","agencia":"0912","conta":"456712","valor_documento":150.00,"fator":"9999","dv":"2","campo_livre":"1570012345678901234567890","nosso_numero":"157/00123456-7","compensacao":"1"}');
UPDATE vorna_fin.titulo_pagar_modalidade SET descricao_modalidade = CASE modalidade_pagamento
         WHEN '01' THEN 'Crédito em conta' WHEN '02' THEN 'DOC/TED' WHEN '03' THEN 'Ordem de crédito'
         WHEN '04' THEN 'Pagamento a pessoa' WHEN '30' THEN 'Boleto Unibanco' WHEN '31' THEN 'Boleto de outro banco'
         ELSE 'Tributo' END
 WHERE id_titulo_pagar_modalidade BETWEEN 1801 AND 1809;
INSERT INTO vorna_fin.item_pagamento_transferencia (sequencial_item_pagamento, sequencial_pagamento,
       sequencial_conta_corrente_destino, valor, modalidade_pagamento, finalidade_doc, codigo_compensacao, comp_tipo_servico)
VALUES (1810, 12, 4, 25000.00, '01', 1, '1', '1');

SELECT setval('vorna_fin.sq_agencia', 20);
SELECT setval('vorna_fin.sq_conta_corrente', 20);
SELECT setval('vorna_fin.sq_pagamento_eletronico', 20);
SELECT setval('vorna_fin.sq_titulo_pagar', 5000);
SELECT setval('vorna_fin.sq_titulo_pagar_modalidade', 5000);
SELECT setval('vorna_fin.sq_item_pagamento_eletronico', 5000);
