-- Received cheques: post-dated cheques of client 801 kept by company 1, to
-- pay titles with the write-off type 34 "Cheques de terceiros" ('T'). Key
-- 7603 is half settled, key 7604 settled, key 7605 of another local company.
INSERT INTO vorna_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, pagar, imprime_cheque_avulso,
                                  exibir_alerta_adiantamento, informar_numero_recibo) VALUES
  (34, 'Cheques de terceiros', 'T', 1, 0, 0, 0);
INSERT INTO vorna_fin.tipo_baixa_conta_default (codigo_tipo_baixa, codigo_empresa, sequencial_conta_corrente,
                                                permite_alterar_conta, permite_alterar_historico) VALUES
  (34, NULL, 1, 1, 1);

INSERT INTO vorna_fin.cheque_pre (sequencial_cheque_pre, codigo_banco, codigo_agencia, numero_conta, numero_cheque,
       vencimento, data_baixa, codigo_cliente, codigo_empresa, codigo_empresa_local, valor, valor_baixado,
       codigo_barra) VALUES
  (7601, '001', '1234', '000123456', '000101', current_date + 10, NULL, 801, 1, 1, 600.00, 0,
   '00112345018000101500001234560'),
  (7602, '237', '0452', '000078901', '004512', current_date + 25, NULL, 801, 1, 1, 400.00, 0,
   '23704522018004512700000789010'),
  (7603, '341', '1500', '000055500', '000077', current_date + 40, NULL, 801, 1, 1, 1000.00, 500.00,
   '34115002018000077300000555000'),
  (7604, '001', '1234', '000123456', '000102', current_date - 5, current_date - 2, 801, 1, 1, 250.00, 250.00,
   '00112345018000102500001234560'),
  (7605, '104', '0567', '000099887', '000555', current_date + 15, NULL, 801, 1, 2, 300.00, 0, NULL);

-- NF-1090 paid last week with the client's cheque 7606: the write-off's bill
-- and link, and the liquidation that settled the cheque. "C&ancelar" on the
-- paid list's row undoes both.
INSERT INTO vorna_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor,
       numero_titulo, sequencial_especie_titulo, origem, data_emissao, data_vencimento_original, data_vencimento,
       valor, codigo_indice, situacao_aprovacao, pagamento_antecipado_liberado) VALUES
  (3090, 1, 1, 501, 'NF-1090', 1, 'M', current_date - 20, current_date - 5, current_date - 5, 350.00, 1, 'A', 1);
INSERT INTO vorna_fin.cheque_pre (sequencial_cheque_pre, codigo_banco, codigo_agencia, numero_conta, numero_cheque,
       vencimento, data_baixa, codigo_cliente, codigo_empresa, codigo_empresa_local, valor, valor_baixado,
       codigo_tipo_baixa) VALUES
  (7606, '001', '1234', '000123456', '000103', current_date + 20, current_date - 5, 801, 1, 1, 350.00, 350.00, 34);
INSERT INTO vorna_fin.transacao_pagamento (id_transacao_pagamento, codigo_empresa, codigo_empresa_local,
       codigo_tipo_baixa, usuario, data, data_baixa, documento) VALUES
  (7690, 1, 1, 34, 'OPERADOR', current_date - 5, current_date - 5, 'CHQ-7606');
INSERT INTO vorna_fin.transacao_titulo_pagar (id_transacao_titulo_pagar, id_transacao_pagamento,
       sequencial_titulo_pagar, codigo_tipo_baixa, valor_bruto, valor_liquido, data) VALUES
  (7690, 7690, 3090, 34, 350.00, 350.00, current_date - 5);
INSERT INTO vorna_fin.pagamento_fatura (id_pagamento_fatura, sequencial_titulo_pagar, codigo_tipo_baixa, valor_bruto,
       valor_liquido, data, valor_baixa_titulo) VALUES
  (7690, 3090, 34, 350.00, 350.00, current_date - 5, 350.00);
INSERT INTO vorna_fin.transacao_pagar_efetuada (id_transacao_pagar_efetuada, id_transacao_pagamento,
       sequencial_titulo_pagar, id_transacao_titulo_pagar, id_pagamento_fatura) VALUES (7690, 7690, 3090, 7690, 7690);
INSERT INTO vorna_fin.transacao_liquidacao_cheque (id_transacao_liquidacao_cheque, id_transacao_pagamento,
       codigo_empresa, codigo_empresa_local, data_base, situacao, usuario, data_criacao) VALUES
  (7690, 7690, 1, 1, current_date - 5, 'L', 'OPERADOR', current_date - 5);
INSERT INTO vorna_fin.transacao_cheque_liquidado (id_transacao_liquidacao_cheque, sequencial_cheque_pre,
       valor_aberto, valor_atualizado) VALUES (7690, 7606, 350.00, 350.00);
INSERT INTO vorna_fin.transacao_tipo_baixa_cheque (id_transacao_tipo_baixa, id_transacao_liquidacao_cheque,
       codigo_tipo_baixa, valor) VALUES (7690, 7690, 34, 350.00);
INSERT INTO vorna_fin.transacao_pagar_cheques (id_recebimento_cheque_fatura, id_transacao_pagamento, valor)
  VALUES (7690, 7690, 350.00);
INSERT INTO vorna_fin.transacao_baixaefetuada_cheque (id_transacao_tipo_baixa_cheque, id_recebimento_cheque_fatura)
  VALUES (7690, 7690);

-- The reader of CAIXA01 also when the payment screen shows all companies
-- (the cheque dialog then reads the settings of company 0).
INSERT INTO vorna_pcp.parametro_balanca (codigo_empresa, estacao, tipo_leitor, porta_leitor, bits_segundos_leitor,
       bits_dados_leitor, bits_parada_leitor, paridade_leitor, controle_fluxo_leitor) VALUES
  (0, 'CAIXA01', 'S', 'COM2', 9600, 8, '1', 'Nenhum', 'Nenhum')
ON CONFLICT (codigo_empresa, estacao) DO NOTHING;
