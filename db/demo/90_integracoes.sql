-- Integrations: the reclassification webhook "QuorvaneWebhooks" and the card
-- checkout, registered on the loopback address where the stand-in of both
-- services listens (port 8443). Load manifest 9900 ships batches reclassified
-- into products with an EFD item type; order 9203 was paid by card through a
-- payment link (its invoice titles total the amount sent); orders 9204 (its
-- invoice below the amount authorised: a partial capture) and 9205 are
-- card orders still without a link, for the demonstration's operations.
INSERT INTO vorna_mat.integracao_api (id_integracao_api, nome, url, usuario) VALUES
  (9001, 'QuorvaneWebhooks', 'https://127.0.0.1:8443/webhooks/', 'erp'),
  (9002, 'Cielo Checkout', 'https://127.0.0.1:8443/cielo', 'loja-demo');
INSERT INTO vorna_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure) VALUES
  (9011, 9001, 'Reclassificacao', 'reclassificacao'),
  (9021, 9002, 'Token', 'public/v2/token'),
  (9022, 9002, 'CriarLinkPagamento', 'api/public/v1/products'),
  (9023, 9002, 'AtualizarLinkPagamento', 'api/public/v1/products'),
  (9024, 9002, 'ConsultarLinkPagamento', 'api/public/v1/products'),
  (9025, 9002, 'ExcluirLinkPagamento', 'api/public/v1/products'),
  (9026, 9002, 'ConsultarPagamentoIDLink', 'api/public/v1/products'),
  (9027, 9002, 'ConsultarPagamentoCheckoutOrderNumber', 'api/public/v2/orders'),
  (9028, 9002, 'CapturarTransacao', 'api/public/v2/orders'),
  (9029, 9002, 'CancelarTransacao', 'api/public/v2/orders');

INSERT INTO vorna_mat.material (codigo_material, nome, tipo_item_efd) VALUES
  (9501, 'CARCACA BOVINA', '04'), (9502, 'TRASEIRO BOVINO', '04');
INSERT INTO vorna_ven.produto (codigo_produto, descricao, codigo_material, codigo_almoxarifado, codigo_unidade_medida) VALUES
  (9101, 'CARCACA BOVINA', 9501, 3, 'KG'), (9102, 'TRASEIRO BOVINO', 9502, 3, 'KG');
INSERT INTO vorna_mat.movimento_estoque (id_movimento_estoque, operacao, codigo_produto, codigo_almoxarifado, quantidade) VALUES
  (9401, 'E', 9101, 3, 1);
INSERT INTO vorna_fin.especie_cobranca (id_especie_cobranca, descricao, tipo_integracao_api, id_integracao_api) VALUES
  (9301, 'CARTAO DE CREDITO (CHECKOUT)', 1, 9002);
INSERT INTO vorna_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, data_emissao, sequencial_romaneio,
       id_especie_cobranca, valor_pre_autorizacao, id_link, url_link, order_number_link, situacao, cartao_situacao) VALUES
  (9201, 9201, 1, DATE '2026-12-22', 9900, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (9202, 9202, 1, DATE '2026-12-23', 9900, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (9203, 9203, 1, DATE '2026-12-24', NULL, 9301, 1850.40, 'lk-demo-9203', 'https://checkout.exemplo/lk-demo-9203',
   'on-demo-9203', 'A', 'A'),
  (9204, 9204, 1, DATE '2026-12-26', NULL, 9301, NULL, NULL, NULL, NULL, NULL, NULL),
  (9205, 9205, 1, DATE '2026-12-26', NULL, 9301, NULL, NULL, NULL, NULL, NULL, NULL);
INSERT INTO vorna_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, codigo_produto, id_movimento_entrada,
       quantidade, valor_unitario) VALUES
  (9211, 9201, 9101, 9401, 100, 18.50),
  (9212, 9202, 9101, 9401, 80, 18.50),
  (9213, 9203, 9102, NULL, 77.1, 24.00),
  (9214, 9204, 9102, NULL, 20, 25.00),
  (9215, 9205, 9101, NULL, 12.5, 18.50);
INSERT INTO vorna_pcp.lote (id_lote, codigo_produto, codigo_almoxarifado, peso, id_item_pedido) VALUES
  (9601, 9102, 3, 52.300, 9211), (9602, 9102, 3, 47.700, 9211), (9603, 9102, 3, 80.000, 9212);
INSERT INTO vorna_ven.historico_transacao_cartao (id_historico_transacao_cartao, sequencial_pedido, operacao, data,
       data_evento, vigencia_autorizacao, valor, status, link_preautorizacao) VALUES
  (9701, 9203, 'A', TIMESTAMP '2026-12-24 09:00', TIMESTAMP '2026-12-24 09:00', TIMESTAMP '2027-01-08 09:00', 1850.40, 1,
   'https://checkout.exemplo/lk-demo-9203'),
  (9702, 9203, 'F', TIMESTAMP '2026-12-24 09:20', TIMESTAMP '2026-12-24 09:18', TIMESTAMP '2027-01-08 09:18', 1850.40, 2,
   NULL);
INSERT INTO vorna_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, data_emissao,
       data_vencimento, valor) VALUES (9801, 1, 'CC-9203', DATE '2026-12-26', DATE '2027-01-25', 1850.40),
  (9802, 1, 'CC-9204', DATE '2026-12-27', DATE '2027-01-26', 480.00);
INSERT INTO vorna_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_pedido) VALUES
  (9801, 9203), (9802, 9204);
