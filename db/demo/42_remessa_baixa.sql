-- Title 402 of batch 4 was settled before the batch went out (the remittance
-- refuses its item for that): its cash payment of 20/12/2026, which is what
-- makes it paid.
INSERT INTO vorna_fin.pagamento_fatura (id_pagamento_fatura, sequencial_titulo_pagar, codigo_tipo_baixa, data, valor_bruto,
       valor_liquido, usuario, data_criacao)
VALUES (402, 402, 3, DATE '2026-12-20', 480.00, 480.00, 'OPERADOR', TIMESTAMP '2026-12-20 10:00:00');
UPDATE vorna_fin.titulo_pagar SET usuario_baixa = 'OPERADOR' WHERE sequencial_titulo_pagar = 402;
