-- Payables approval: the demo user approves for the group; João Ferraz
-- endorses and creates items, Luciana Menezes creates items; both are his
-- subordinates. Company 1 needs two approvals (its parameters come with the
-- payable titles' demo), company 2 forbids rejection. Items of the four kinds in the four situations.
UPDATE vorna_rh.funcionario SET aprovacao_pagamento = 1, aprovacao_modo = 'A' WHERE username = 'OPERADOR';
UPDATE vorna_rh.funcionario SET aprovacao_pagamento = 1, aprovacao_modo = 'V' WHERE username = 'JFERRAZ';
UPDATE vorna_rh.funcionario SET aprovacao_pagamento = 0, aprovacao_modo = 'N' WHERE username = 'LMENEZES';
INSERT INTO vorna_rh.funcionario (codigo_funcionario, nome, username, aprovacao_pagamento, aprovacao_modo) VALUES
  (104, 'Ricardo Tavares Lins', 'RLINS', 1, 'A')
ON CONFLICT (codigo_funcionario) DO NOTHING;
INSERT INTO vorna_rh.funcionario_subordinado (codigo_funcionario, codigo_subordinado, aprovacao_titulo) VALUES
  (101, 102, 1), (101, 103, 1), (104, 103, 1);

UPDATE vorna_fin.parametros SET habilita_nao_aprovar = CASE codigo_empresa WHEN 2 THEN 0 ELSE 1 END;

INSERT INTO vorna_ger.empenho (codigo_empenho, descricao) VALUES
  (3101, 'Insumos de produção'), (3102, 'Fretes sobre compras'), (3103, 'Tarifas bancárias')
ON CONFLICT DO NOTHING;
INSERT INTO vorna_ger.objeto_custo (codigo_objeto_custo, descricao) VALUES
  (210, 'Abate'), (220, 'Expedição')
ON CONFLICT DO NOTHING;
INSERT INTO vorna_fin.historico_bancario (codigo_historico_bancario, descricao, solicita_aprovacao) VALUES
  (6901, 'Tarifa avulsa', 1), (6902, 'Aplicação automática', 0)
ON CONFLICT DO NOTHING;
INSERT INTO vorna_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, necessita_aprovacao) VALUES
  (6901, 'Concessão de desconto', 1), (6902, 'Prorrogação de vencimento', 1)
ON CONFLICT DO NOTHING;
INSERT INTO vorna_fin.ocorrencia_pagar (id_ocorrencia_pagar, descricao, complemento, necessita_aprovacao) VALUES
  (6901, 'Abatimento concedido', 1, 1)
ON CONFLICT DO NOTHING;
INSERT INTO vorna_mat.fornecedor (codigo_fornecedor, razao_social, nome_fantasia, cgc) VALUES
  (6601, 'Embalagens Vale do Araguaia Ltda', 'Vale Embalagens', '45.723.174/0001-10'),
  (6602, 'Sal Mineral Planalto Ltda', 'Planalto', '33.014.556/0001-96')
ON CONFLICT DO NOTHING;

-- An invoice delivered a purchase order; it pays title 6105.
INSERT INTO vorna_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada,
       data_entrada, data_livro, valor_total, situacao) VALUES
  (6501, 1, 6601, 4512, DATE '2026-12-10', DATE '2026-12-10', 4870.00, 'F');
INSERT INTO vorna_mat.ordem_compra_entregue (id_ordem_compra_entregue, ano_ordem_compra, numero_ordem_compra,
       sequencial_nota_entrada) VALUES (6501, 2026, 312, 6501);

-- Titles: key, company, supplier, number, kind, origin, due date, value, creator, situation.
INSERT INTO vorna_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo,
       sequencial_especie_titulo, origem, data_emissao, data_vencimento_original, data_vencimento, valor,
       usuario_criacao, data_criacao, situacao_aprovacao, observacao, sequencial_nota_entrada, codigo_indice)
VALUES
  (6101, 1, 6601, '004501/1', 1, 'D', DATE '2026-12-01', DATE '2027-01-05', DATE '2027-01-05', 1250.00,
   'JFERRAZ', DATE '2026-12-01', 'N', 'Caixas de papelão', NULL, 1),
  (6102, 1, 6602, '88120', 3, 'D', DATE '2026-12-02', DATE '2027-01-08', DATE '2027-01-08', 3380.40,
   'LMENEZES', DATE '2026-12-02', 'N', 'Sal mineral do confinamento', NULL, 1),
  (6103, 2, 6602, '88121', 3, 'D', DATE '2026-12-03', DATE '2027-01-10', DATE '2027-01-10', 9120.00,
   'LMENEZES', DATE '2026-12-03', 'V', 'Segunda aprovação exigida', NULL, 1),
  (6104, 1, 6601, '004507/1', 1, 'D', DATE '2026-12-04', DATE '2027-01-12', DATE '2027-01-12', 640.00,
   'JFERRAZ', DATE '2026-12-04', 'A', 'Já aprovado', NULL, 1),
  (6105, 1, 6601, '004512', 3, 'M', DATE '2026-12-10', DATE '2027-01-15', DATE '2027-01-15', 4870.00,
   'LMENEZES', DATE '2026-12-10', 'N', 'Nota com ordem de compra entregue', 6501, 1),
  (6106, 1, 6602, '88140', 3, 'D', DATE '2026-12-11', DATE '2027-01-18', DATE '2027-01-18', 720.00,
   'LMENEZES', DATE '2026-12-11', 'R', 'Não aprovado', NULL, 1),
  (6107, 2, 6601, '004530/1', 1, 'D', DATE '2026-12-12', DATE '2027-01-20', DATE '2027-01-20', 1980.00,
   'RLINS', DATE '2026-12-12', 'N', 'Redirecionado ao operador', NULL, 1),
  -- A conversion: 6110 and 6111 became 6112.
  (6110, 1, 6602, '88101', 3, 'D', DATE '2026-11-20', DATE '2026-12-20', DATE '2026-12-20', 500.00,
   NULL, DATE '2026-11-20', 'A', NULL, NULL, 1),
  (6111, 1, 6602, '88102', 3, 'D', DATE '2026-11-21', DATE '2026-12-21', DATE '2026-12-21', 700.00,
   NULL, DATE '2026-11-21', 'A', NULL, NULL, 1),
  (6112, 1, 6602, 'CONV-17', 2, 'O', DATE '2026-12-15', DATE '2027-01-25', DATE '2027-01-25', 1200.00,
   'JFERRAZ', DATE '2026-12-15', 'N', 'Conversão de títulos', NULL, 1);
-- The desk's titles open in the title screens too: their collection place is
-- their company, and their kinds are ones the demo user may use.
UPDATE vorna_fin.titulo_pagar SET codigo_empresa_local = codigo_empresa,
       sequencial_especie_titulo = CASE WHEN sequencial_especie_titulo = 3 THEN 2 ELSE sequencial_especie_titulo END
 WHERE sequencial_titulo_pagar BETWEEN 6100 AND 6199;
UPDATE vorna_fin.titulo_pagar SET usuario_redirecionamento = 'OPERADOR', data_redirecionamento = DATE '2026-12-20'
 WHERE sequencial_titulo_pagar = 6107;
INSERT INTO vorna_fin.item_conversao_pagar (id_item_conversao_pagar, sequencial_conversao, sequencial_titulo_origem,
       sequencial_titulo_destino, valor) VALUES (6001, 17, 6110, 6112, 500.00), (6002, 17, 6111, 6112, 700.00);
INSERT INTO vorna_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, valor, codigo_empenho,
       codigo_objeto_custo) VALUES
  (6001, 6101, 1250.00, 3101, 220), (6002, 6102, 2000.00, 3101, 210), (6003, 6102, 1380.40, 3102, NULL),
  (6004, 6103, 9120.00, 3101, 210), (6005, 6104, 640.00, 3101, 220), (6006, 6105, 4870.00, 3101, 210),
  (6007, 6106, 720.00, 3101, 210), (6008, 6107, 1980.00, 3101, 220), (6009, 6112, 1200.00, 3101, 210);
-- Records written here take ids after those of the demo titles.
SELECT setval('vorna_fin.sq_titulo_pagar_aprovacao',
              greatest((SELECT max(id_titulo_pagar_aprovacao) FROM vorna_fin.titulo_pagar_aprovacao), 1000)::bigint);
INSERT INTO vorna_fin.titulo_pagar_aprovacao (tipo, usuario, data, sequencial_titulo_pagar) VALUES
  ('V', 'JFERRAZ', TIMESTAMP '2026-12-20 09:12:00', 6103),
  ('V', 'JFERRAZ', TIMESTAMP '2026-12-20 09:15:00', 6104), ('A', 'RLINS', TIMESTAMP '2026-12-21 10:02:00', 6104),
  ('V', 'JFERRAZ', TIMESTAMP '2026-12-20 09:20:00', 6106), ('R', 'RLINS', TIMESTAMP '2026-12-21 10:05:00', 6106);
INSERT INTO vorna_fin.ocorrencia_aprovacao_pagamento (id_ocorrencia_aprovacao_pagto, data, usuario_liberacao,
       usuario_solicitante, motivo, sequencial_titulo_pagar) VALUES
  (6001, TIMESTAMP '2026-12-19 16:40:00', 'RLINS', 'JFERRAZ', 'Valor divergente do pedido; visto cancelado.', 6104);

-- A bank fee waiting for approval, an endorsed one.
INSERT INTO vorna_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, codigo_empresa,
       codigo_especie_movimento, documento, data, valor, codigo_historico, codigo_empenho, nominal,
       complemento, usuario_criacao, situacao_aprovacao) VALUES
  (6201, 1, 1, 'DB', 'TAR-1207', DATE '2026-12-07', 85.00, 6901, 3103, 'Banco do Brasil', 'tarifa de TED avulsa',
   'LMENEZES', 'N'),
  (6202, 1, 1, 'DB', 'TAR-1209', DATE '2026-12-09', 42.50, 6901, 3103, 'Banco do Brasil', 'tarifa de cobrança',
   'LMENEZES', 'V');
INSERT INTO vorna_fin.titulo_pagar_aprovacao (tipo, usuario, data, sequencial_movimento_bancario) VALUES
  ('V', 'JFERRAZ', TIMESTAMP '2026-12-20 11:00:00', 6202);

-- A discount instruction on a receivable title.
INSERT INTO vorna_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_cliente,
       sequencial_especie_titulo, numero_titulo, data_emissao, data_vencimento, valor) VALUES
  (6301, 1, 1, 1, '77120/2', DATE '2026-11-30', DATE '2027-01-30', 15400.00);
INSERT INTO vorna_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber,
       codigo_instrucao_cobranca, data, complemento, observacao, usuario_criacao, situacao_aprovacao) VALUES
  (6301, 6301, 6901, TIMESTAMP '2026-12-18 14:30:00', '3%', 'Cliente antecipa o pagamento', 'LMENEZES', 'N');

-- The title came from sales order 6350, with goods returned and the agent's
-- commission reversed: its instruction opens the returns detail.
INSERT INTO vorna_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_pedido) VALUES (6301, 6350);
INSERT INTO vorna_ven.produto (codigo_produto, descricao) VALUES (6351, 'Contrafilé resfriado'), (6352, 'Costela');
INSERT INTO vorna_ven.motivo_devolucao_venda (id_motivo_devolucao_venda, descricao) VALUES (6351, 'Temperatura');
INSERT INTO vorna_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, codigo_produto, quantidade_devolvida,
       desconto, id_motivo_devolucao_venda, tipo_devolucao) VALUES
  (6351, 6350, 6351, 48.200, 1240.00, 6351, 'D'), (6352, 6350, 6352, 0, 0, NULL, NULL);
INSERT INTO vorna_ven.nota_pedido (sequencial_pedido, numero_nota) VALUES (6350, '018842');
INSERT INTO vorna_fin.especie_comissao (id_especie_comissao, descricao, operacao) VALUES
  (6351, 'Comissão de venda', 'C'), (6352, 'Estorno por devolução', 'D');
INSERT INTO vorna_fin.conta_corrente_agente (id_conta_corrente_agente, sequencial_pedido, id_especie_comissao,
       tipo_liberacao, data, documento, valor, valor_base, aliquota, usuario, data_criacao) VALUES
  (6351, 6350, 6351, 'C', DATE '2026-12-01', '018842', 462.00, 15400.00, 3, 'LMENEZES', TIMESTAMP '2026-12-01 10:00:00'),
  (6352, 6350, 6352, 'D', DATE '2026-12-18', '018842', 37.20, 1240.00, 3, 'LMENEZES', TIMESTAMP '2026-12-18 14:35:00');

-- An occurrence on title 6102.
INSERT INTO vorna_fin.historico_ocorrencia (id_historico_ocorrencia, id_ocorrencia_pagar, sequencial_titulo_pagar,
       data, usuario, complemento, observacao, data_criacao, situacao_aprovacao) VALUES
  (6401, 6901, 6102, DATE '2026-12-19', 'LMENEZES', '150,00', 'Avaria na entrega', TIMESTAMP '2026-12-19 08:30:00',
   'N');

-- Purchasing: the demo user signs orders of company 1 up to 5000 alone and
-- up to 100000 with Ricardo Lins.
INSERT INTO vorna_mat.material (codigo_material, nome, unidade, familia, estoque_minimo, lead_time) VALUES
  (6701, 'Caixa de papelão 60x40x30', 'UN', 'Embalagens', 500, 7),
  (6702, 'Sal mineral proteinado', 'KG', 'Nutrição animal', 2000, 15);
INSERT INTO vorna_mat.alcada (id_alcada, codigo_empresa, valor_minimo, valor_limite, assinaturas) VALUES
  (6701, 1, 0, 5000, 1), (6702, 1, 5000.01, 100000, 2);
INSERT INTO vorna_mat.alcada_usuario (id_alcada, usuario) VALUES
  (6701, 'OPERADOR'), (6702, 'OPERADOR'), (6702, 'RLINS');
INSERT INTO vorna_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, codigo_empresa, codigo_fornecedor,
       data_emissao, ano_processo, numero_processo, workflow, valor_total, frete, ipi) VALUES
  (2026, 301, 1, 6601, DATE '2026-12-14', 2026, 41, 1, 2450.00, 50.00, 0),
  (2026, 302, 1, 6602, DATE '2026-12-15', NULL, NULL, 1, 980.00, 0, 0),
  (2026, 303, 1, 6602, DATE '2026-12-16', 2026, 42, 1, 18400.00, 400.00, 0),
  (2026, 312, 1, 6601, DATE '2026-12-05', 2026, 40, 1, 4870.00, 0, 0);
INSERT INTO vorna_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, codigo_material,
       quantidade, valor_unitario, valor_total, usuario) VALUES
  (6701, 2026, 301, 6701, 1000, 2.40, 2400.00, 'JFERRAZ'),
  (6702, 2026, 302, 6702, 400, 2.45, 980.00, 'LMENEZES'),
  (6703, 2026, 303, 6702, 8000, 2.30, 18000.00, 'LMENEZES'),
  (6704, 2026, 312, 6701, 2000, 2.435, 4870.00, 'JFERRAZ');
-- Ricardo signed 303 already; 312 went through and its invoice delivered it.
INSERT INTO vorna_mat.aprovacao_ordem_compra (ano_ordem_compra, numero_ordem_compra, usuario, situacao, prioridade, data)
VALUES (2026, 303, 'RLINS', 'S', 0, TIMESTAMP '2026-12-17 09:00:00'),
       (2026, 312, 'RLINS', 'S', 0, TIMESTAMP '2026-12-06 10:00:00');
INSERT INTO vorna_mat.solicitacao_compra (sequencial_solicitacao, codigo_empresa, ano_solicitacao, numero_solicitacao,
       codigo_material, data, previsao_entrega, quantidade, ano_processo, numero_processo, codigo_funcionario,
       autorizante, observacao, uso_interno, codigo_empenho) VALUES
  (6701, 1, 2026, 118, 6701, DATE '2026-12-02', DATE '2026-12-20', 1000, 2026, 41, 102, 'Marta Kessler',
   'Expedição de cortes', 'Linha 2', 3101),
  (6702, 1, 2026, 121, 6702, DATE '2026-12-03', DATE '2026-12-28', 8000, 2026, 42, 103, 'Marta Kessler',
   'Confinamento, lote de dezembro', NULL, 3101);
INSERT INTO vorna_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao) VALUES (6701, 1, 'Almoxarifado central');
INSERT INTO vorna_mat.saldo_estoque (codigo_almoxarifado, codigo_material, data_saldo, quantidade_entrada, quantidade_saida)
SELECT 6701, 6701, (DATE '2026-12-01' - (m || ' months')::interval)::date, 1200, 900 + m * 25
  FROM generate_series(1, 4) m;
INSERT INTO vorna_mat.forma_pagamento (codigo_forma_pagamento, descricao) VALUES (6701, 'À vista'), (6702, '28 dias');
INSERT INTO vorna_mat.pagamento_compra (id_pagamento_compra, ano_processo, numero_processo, codigo_fornecedor,
       codigo_forma_pagamento, data, percentual_pagamento) VALUES
  (6701, 2026, 41, 6601, 6701, NULL, 40), (6702, 2026, 41, 6601, 6702, NULL, 60);
INSERT INTO vorna_mat.proposta_compra (sequencial_proposta_compra, ano_processo, numero_processo, codigo_material,
       codigo_fornecedor, quantidade, quantidade_compra, valor_unitario, prazo_entrega, valor_frete, percentual_ipi,
       marca, vencedor, justificativa) VALUES
  (6701, 2026, 41, 6701, 6601, 1000, 1000, 2.40, 7, 50.00, 0, 'Vale', 1, 'Menor preço com frete'),
  (6702, 2026, 41, 6701, 6602, 1000, 1000, 2.55, 10, 0, 0, 'Planalto', 0, NULL);
INSERT INTO vorna_mat.participante_compra (ano_processo, numero_processo, codigo_fornecedor, vendedor) VALUES
  (2026, 41, 6601, 'Carla Duarte'), (2026, 41, 6602, 'Rogério Alves');
