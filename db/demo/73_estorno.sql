-- Reversal of a payment: title 7300 paid in full by the debit 7301 on the
-- demo day (Títulos Pagos, Estorna&r), with the history 7305 that credits the
-- account back; title 7310 paid, reversed by the movement 7312 on the demo day
-- (Baixas Estornadas, &Desfazer).
INSERT INTO vorna_fin.historico_bancario (codigo_historico_bancario, descricao, codigo_especie_movimento,
       permite_alterar_especie) VALUES
  (7305, 'Estorno de pagamento', 'DEP', 1);
INSERT INTO vorna_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor,
       numero_titulo, sequencial_especie_titulo, origem, data_emissao, data_vencimento_original, data_vencimento,
       valor, codigo_indice, situacao_aprovacao) VALUES
  (7300, 1, 1, 501, 'NF-7300', 1, 'M', DATE '2026-12-12', DATE '2026-12-26', DATE '2026-12-26', 2350.00, 1, 'A'),
  (7310, 1, 1, 501, 'NF-7310', 1, 'M', DATE '2026-12-12', DATE '2026-12-24', DATE '2026-12-24', 640.00, 1, 'A');
INSERT INTO vorna_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, codigo_empresa, data,
       codigo_historico, codigo_especie_movimento, tipo, valor, origem, documento, nominal, situacao, data_criacao) VALUES
  (7301, 1, 1, DATE '2026-12-26', 10, 'DEB', 'D', 2350.00, 'PAG', 'TED-7301', 'Nutrição Cerrado Ltda', 'L',
   TIMESTAMP '2026-12-26 11:00'),
  (7311, 1, 1, DATE '2026-12-24', 10, 'DEB', 'D', 640.00, 'PAG', 'TED-7311', 'Nutrição Cerrado Ltda', 'L',
   TIMESTAMP '2026-12-24 11:00'),
  (7312, 1, 1, DATE '2026-12-26', 7305, 'DEP', 'C', 640.00, 'EST', 'TED-7311', 'Nutrição Cerrado Ltda', 'L',
   TIMESTAMP '2026-12-26 11:30');
INSERT INTO vorna_fin.pagamento_titulo (sequencial_pagamento_titulo, sequencial_titulo_pagar, sequencial_movimento_bancario,
       codigo_tipo_baixa, data, valor_bruto, valor_liquido, valor_baixa_titulo, moeda_pagamento, usuario, data_criacao) VALUES
  (7301, 7300, 7301, 1, DATE '2026-12-26', 2350.00, 2350.00, 2350.00, 1, 'OPERADOR', TIMESTAMP '2026-12-26 11:00');
INSERT INTO vorna_fin.estorno_pagamento (id_estorno_pagamento, id_movimento_estornado, id_movimento_gerado, data, usuario,
       data_criacao) VALUES
  (7311, 7311, 7312, DATE '2026-12-26', 'OPERADOR', TIMESTAMP '2026-12-26 11:30');
INSERT INTO vorna_fin.estorno_pagamento_titulo (id_estorno_pagamento, id_estorno_pagamento_titulo, sequencial_titulo_pagar,
       sequencial_pagamento_titulo, sequencial_movimento_bancario, codigo_tipo_baixa, data, data_pagamento, valor_bruto, valor_liquido,
       valor_baixa_titulo, moeda_pagamento, valor_cotacao, usuario, data_criacao) VALUES
  (7311, 7311, 7310, 7311, 7311, 1, DATE '2026-12-26', DATE '2026-12-24', 640.00, 640.00, 640.00, 1, 1, 'OPERADOR',
   TIMESTAMP '2026-12-24 11:00');
