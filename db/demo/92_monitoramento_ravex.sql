-- Ravex delivery monitoring: company 2 (the Rondonópolis branch) sends its
-- billed load manifests to Ravex (API 9080 on the loopback where
-- fake-services listens; the password is the stand-in's own). Load manifest
-- 9980 (truck 9980 of the carrier 9980, driver 5201) carries orders 9981
-- (client 1040, loaded first, with an authorised CT-e) and 9982 (client
-- 1041, loaded last), each billed on one authorised NF-e of three items.
INSERT INTO vorna_mat.integracao_api (id_integracao_api, nome, url, usuario, senha) VALUES
  (9080, 'Ravex', 'https://127.0.0.1:8443/ravex', 'ravex-demo', 'demo-ravex');
INSERT INTO vorna_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure) VALUES
  (9081, 9080, 'Authenticate', '/token'),
  (9082, 9080, 'localizarViagemFaturadaIdentificador', '/viagens-faturadas/identificador/'),
  (9083, 9080, 'enviarViagemFaturada', '/viagens-faturadas'),
  (9084, 9080, 'localizarEntrega',
   '/viagens-faturadas/:id_viagem_monitoramento/entregas/ponto-referencia/:id_integracao_ravex_pedido'),
  (9085, 9080, 'enviarEntregas', '/viagens-faturadas/:id_viagem_monitoramento/entregas'),
  (9086, 9080, 'enviarNotasFiscais',
   '/viagens-faturadas/:id_viagem_monitoramento/entregas/:id_entrega_monitoramento/notas-fiscais'),
  (9087, 9080, 'enviarItensNotasFiscais',
   '/viagens-faturadas/:id_viagem_monitoramento/entregas/:id_entrega_monitoramento/notas-fiscais/:id_integracao_monitoramento_nota/itens'),
  (9088, 9080, 'cancelarViagemFaturada', '/viagens-faturadas/:id_viagem_monitoramento/cancelar');
INSERT INTO vorna_ven.parametros (codigo_empresa, layout_integracao, id_api_ravex, id_empresa_ravex, id_embarcador_ravex)
VALUES (2, 'X', 9080, 'UN-RO-02', 'EMB-SERRA-AZUL')
ON CONFLICT (codigo_empresa) DO UPDATE
  SET layout_integracao = EXCLUDED.layout_integracao, id_api_ravex = EXCLUDED.id_api_ravex,
      id_empresa_ravex = EXCLUDED.id_empresa_ravex, id_embarcador_ravex = EXCLUDED.id_embarcador_ravex;
INSERT INTO vorna_fro.proprietario (id_proprietario, cnpj_cpf, nome, id_integracao_ravex) VALUES
  (9980, '33444555000172', 'TRANSPORTES PANTANAL LTDA', 'TRP-9980');
INSERT INTO vorna_fro.equipamento (codigo, descricao, placa, tipo_rodado, id_proprietario, id_integracao_ravex) VALUES
  (9980, 'CAMINHAO TRUCK REFRIGERADO', 'QAC 5D32', '01', 9980, 'VEI-9980');
INSERT INTO vorna_ven.romaneio (sequencial_romaneio, codigo_empresa, codigo_veiculo, codigo_motorista, km_final) VALUES
  (9980, 2, 9980, 5201, 412.5);
UPDATE vorna_fin.cliente SET id_integracao_ravex = 'PR-' || codigo_cliente,
       latitude = CASE codigo_cliente WHEN 1040 THEN '-15.6014' ELSE '-16.6869' END,
       longitude = CASE codigo_cliente WHEN 1040 THEN '-56.0979' ELSE '-49.2648' END,
       sequencial_tipo_cliente = COALESCE(sequencial_tipo_cliente, 1)
 WHERE codigo_cliente IN (1040, 1041);
INSERT INTO vorna_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, data_emissao, sequencial_romaneio,
       codigo_cliente, ordem_carregamento) VALUES
  (9981, 9981, 2, DATE '2026-12-27', 9980, 1040, 1),
  (9982, 9982, 2, DATE '2026-12-27', 9980, 1041, 2);
INSERT INTO vorna_mat.nota_saida (sequencial_nota_saida, codigo_empresa, numero_nota, especie, serie, data_emissao,
       autorizada, sequencial_romaneio, sequencial_pedido, peso_bruto, peso_liquido, valor_total, quantidade_volumes) VALUES
  (9981, 2, 8961, 'NFE', '1', DATE '2026-12-27', 1, 9980, 9981, 1862.5, 1840.25, 41250.80, 46),
  (9982, 2, 8962, 'NFE', '1', DATE '2026-12-27', 1, 9980, 9982, 955, 940, 19870, 21);
INSERT INTO vorna_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, especie, numero, serie, situacao, emitente,
       sequencial_nota_saida) VALUES
  (9981, 2, 'NFE', 8961, '1', 'A', 0, 9981),
  (9982, 2, 'NFE', 8962, '1', 'A', 0, 9982);
UPDATE vorna_ven.produto SET peso_bruto = 1, id_integracao_ravex = 'PRD-' || codigo_produto
 WHERE codigo_produto IN (9101, 9102);
INSERT INTO vorna_nfe.item_nota (id_item_nota, id_nota_fiscal, unidade_medida, codigo_produto, descricao_produto,
       valor_unitario, quantidade, quantidade_volumes) VALUES
  (9981, 9981, 'KG', 9101, 'CARCACA BOVINA', 21.5, 1200, 24),
  (9982, 9981, 'KG', 9102, 'TRASEIRO BOVINO', 23.9, 450.5, 12),
  (9983, 9981, 'KG', 9102, 'TRASEIRO BOVINO', 23.9, 189.75, 10),
  (9984, 9982, 'KG', 9101, 'CARCACA BOVINA', 21.5, 600, 12),
  (9985, 9982, 'KG', 9102, 'TRASEIRO BOVINO', 23.9, 200, 5),
  (9986, 9982, 'KG', 9102, 'TRASEIRO BOVINO', 23.9, 140, 4);
INSERT INTO vorna_fis.cte (id_cte, codigo_empresa, numero_cte, serie, situacao, data_emissao, valor_total_carga) VALUES
  (9980, 2, 960, '1', 'A', TIMESTAMP '2026-12-27 07:30:00', 41250.80);
INSERT INTO vorna_fis.cte_viagem (id_cte_viagem, id_cte) VALUES (9980, 9980);
INSERT INTO vorna_fis.cte_viagem_pedido (id_cte_viagem, sequencial_pedido) VALUES (9980, 9981);
-- The orders the routing screen sends to Ravex: 9983 (client 1043, whose
-- type, state, city and reference point Ravex does not know yet) and 9984
-- (client 1041), with their items.
INSERT INTO vorna_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure) VALUES
  (9089, 9080, 'enviarGrupoReferencia', '/grupos-referencia'),
  (9090, 9080, 'obterEstado', '/estados/:sigla/pais/:pais'),
  (9091, 9080, 'obterCidade', '/estados/:estadoId/cidades/:nome'),
  (9092, 9080, 'enviarPontoReferencia', '/pontos-referencia'),
  (9093, 9080, 'enviarProdutos', '/produtos'),
  (9094, 9080, 'enviarPedido', '/pedidos'),
  (9095, 9080, 'enviarItensPedido', '/pedidos/:id_pedido/itens');
UPDATE vorna_fin.cliente SET sequencial_tipo_cliente = COALESCE(sequencial_tipo_cliente, 1) WHERE codigo_cliente = 1043;
UPDATE vorna_ven.produto SET unidade_medida_indea = 'KG' WHERE codigo_produto IN (9101, 9102);
INSERT INTO vorna_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, data_emissao, data_entrega, codigo_cliente,
       valor_total, observacao) VALUES
  (9983, 9983, 2, DATE '2026-12-28', DATE '2026-12-30', 1043, 12905.00, 'Entregar pela manhã'),
  (9984, 9984, 2, DATE '2026-12-28', DATE '2026-12-31', 1041, 4780.00, NULL);
INSERT INTO vorna_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, codigo_produto, quantidade, valor_unitario)
VALUES
  (99831, 9983, 9101, 400, 21.5), (99832, 9983, 9102, 180, 23.9),
  (99841, 9984, 9102, 200, 23.9);
-- The load send registers a vehicle: truck 9981 of the carrier 9980 (not
-- yet known to Ravex), of fleet type 9980.
INSERT INTO vorna_fro.tipo_frota (codigo_tipo, descricao, capacidade_m3, capacidade_kg) VALUES
  (9980, 'TRUCK REFRIGERADO', 48.5, 14000);
UPDATE vorna_fro.equipamento SET codigo_tipo_frota = 9980, numero_patrimonio = 'FR-9980', tara_kg = 8350
 WHERE codigo = 9980;
INSERT INTO vorna_fro.equipamento (codigo, descricao, placa, tipo_rodado, id_proprietario, codigo_tipo_frota,
       numero_patrimonio, tara_kg) VALUES
  (9981, 'CAMINHAO TRUCK REFRIGERADO', 'QAD 6E43', '01', 9980, 9980, 'FR-9981', 8420);
INSERT INTO vorna_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure) VALUES
  (9096, 9080, 'enviarTipoVeiculo', '/tipos-veiculo'),
  (9097, 9080, 'localizarTransportadora', '/transportadoras/'),
  (9098, 9080, 'enviarVeiculo', '/veiculos');
-- The route import: the routes Ravex returns from 27/12/2026 06:00 become
-- load manifests of company 2 for truck 9980 (plate written 'QAC-5D32' by
-- the service), carrying orders 9985 and 9986 (neither on a manifest yet);
-- a route is cancelled with its orders under its routing return.
INSERT INTO vorna_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure,
       ponteiro_integracao) VALUES
  (9990, 9080, 'obterRotas', '/rotas?', '27/12/2026 06:00:00'),
  (9991, 9080, 'obterItensRota', '/rotas/:id_rota/itens', NULL),
  (9992, 9080, 'cancelarRota', '/roteiros/:roteiro_integracao_ravex/cancelar', NULL),
  (9993, 9080, 'cancelarPedido', '/roteiros/:roteiro_integracao_ravex/pedidos/cancelar', NULL);
UPDATE vorna_ven.parametros SET frete_padrao = '1' WHERE codigo_empresa = 2;
INSERT INTO vorna_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, data_emissao, data_entrega, codigo_cliente,
       valor_total) VALUES
  (9985, 9985, 2, DATE '2026-12-27', DATE '2026-12-29', 1040, 8600.00),
  (9986, 9986, 2, DATE '2026-12-27', DATE '2026-12-29', 1041, 3950.00);
