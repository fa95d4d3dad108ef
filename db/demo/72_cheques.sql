-- Cheque printing: unprinted cheques of Caixa's account (two cheques a row on
-- its form) after the printed 000999 and 001000, so the next number is 1001;
-- two pay titles, one a commitment, one nothing; one of Bradesco's account;
-- the company's city for the cheques' place and date.
UPDATE vorna_fis.empresa SET cidade = coalesce(cidade, 'Rondonópolis'), uf = coalesce(uf, 'MT') WHERE codigo_empresa = 1;
UPDATE vorna_fin.parametros SET imprimir_valor_extenso = 0 WHERE codigo_empresa = 1;

INSERT INTO vorna_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor,
       numero_titulo, numero_titulo_banco, sequencial_especie_titulo, origem, data_emissao, data_vencimento_original,
       data_vencimento, valor, codigo_indice, situacao_aprovacao, usuario_criacao, data_criacao) VALUES
  (7251, 1, 1, 601, '77120-1', '.', 1, 'M', DATE '2026-12-01', DATE '2026-12-26', DATE '2026-12-26', 2350.00, 1, 'A',
   'OPERADOR', DATE '2026-12-01'),
  (7252, 1, 1, 601, '77120-2', '0098812', 1, 'M', DATE '2026-12-01', DATE '2026-12-26', DATE '2026-12-26', 1649.50, 1,
   'A', 'OPERADOR', DATE '2026-12-01'),
  (7253, 1, 1, 601, '88001', '-', 2, 'M', DATE '2026-12-05', DATE '2026-12-26', DATE '2026-12-26', 100.00, 1, 'A',
   'OPERADOR', DATE '2026-12-05');

INSERT INTO vorna_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, codigo_empresa, data,
       codigo_historico, codigo_especie_movimento, tipo, valor, origem, documento, nominal, situacao, codigo_empenho,
       imprime_recibo, data_criacao) VALUES
  (7251, 1, 1, DATE '2026-12-26', 11, 'CHE', 'D', 3999.50, 'P', '-', 'Curtume Vale do Araguaia Ltda', 'L', NULL, 1,
   TIMESTAMP '2026-12-26 11:00'),
  (7252, 1, 1, DATE '2026-12-26', 11, 'CHE', 'D', 100.00, 'P', '-', 'Curtume Vale do Araguaia Ltda', 'L', NULL, 0,
   TIMESTAMP '2026-12-26 11:05'),
  (7253, 1, 1, DATE '2026-12-26', 11, 'CHE', 'D', 35.90, 'B', '-', 'Cartório do 2º Ofício', 'L', 3103, 0,
   TIMESTAMP '2026-12-26 11:10'),
  (7254, 1, 1, DATE '2026-12-26', 11, 'CHE', 'D', 1234567.89, 'B', '-', 'Leilões Pantanal Ltda', 'L', NULL, 0,
   TIMESTAMP '2026-12-26 11:15'),
  (7255, 1, 1, DATE '2026-12-26', 11, 'CHE', 'D', 250.00, 'B', '-', 'Associação dos Criadores', 'L', NULL, 0,
   TIMESTAMP '2026-12-26 11:20'),
  (7256, 3, 1, DATE '2026-12-26', 11, 'CHE', 'D', 780.00, 'B', '-', 'Transportes Pantanal S.A.', 'L', NULL, 0,
   TIMESTAMP '2026-12-26 11:25');
SELECT setval('vorna_fin.sq_movimento_bancario', GREATEST(7300, (SELECT last_value FROM vorna_fin.sq_movimento_bancario)));

INSERT INTO vorna_fin.pagamento_titulo (sequencial_pagamento_titulo, sequencial_titulo_pagar, sequencial_movimento_bancario,
       codigo_tipo_baixa, data, valor_bruto, valor_liquido, moeda_pagamento, usuario, data_criacao) VALUES
  (7251, 7251, 7251, 2, DATE '2026-12-26', 2350.00, 2350.00, 1, 'OPERADOR', TIMESTAMP '2026-12-26 11:00'),
  (7252, 7252, 7251, 2, DATE '2026-12-26', 1649.50, 1649.50, 1, 'OPERADOR', TIMESTAMP '2026-12-26 11:00'),
  (7253, 7253, 7252, 2, DATE '2026-12-26', 100.00, 100.00, 1, 'OPERADOR', TIMESTAMP '2026-12-26 11:05');
SELECT setval('vorna_fin.sq_pagamento_titulo', GREATEST(7300, (SELECT last_value FROM vorna_fin.sq_pagamento_titulo)));
SELECT setval('vorna_fin.sq_titulo_pagar', GREATEST(7300, (SELECT last_value FROM vorna_fin.sq_titulo_pagar)));

-- The cheque printer and the CMC-7 reader of the workstation CAIXA01.
INSERT INTO vorna_fin.parametro_impressao_cheque (estacao_trabalho, marca_impressora, porta_impressao) VALUES
  ('CAIXA01', 'BEMATECH', 'COM1')
ON CONFLICT DO NOTHING;
INSERT INTO vorna_pcp.parametro_balanca (codigo_empresa, estacao, tipo_leitor, porta_leitor, bits_segundos_leitor,
       bits_dados_leitor, bits_parada_leitor, paridade_leitor, controle_fluxo_leitor) VALUES
  (1, 'CAIXA01', 'S', 'COM2', 9600, 8, '1', 'Nenhum', 'Nenhum')
ON CONFLICT (codigo_empresa, estacao) DO UPDATE SET tipo_leitor = 'S';
