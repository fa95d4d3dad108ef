-- Ravex delivery monitoring: company 3 (the distribution centre) sends its
-- billed load manifests to Ravex (API 9060 on the loopback where
-- fake-services listens; the password is the stand-in's own). Load manifest
-- 9960 (truck 9960 of the carrier 9960, driver 5201) carries orders 9961
-- (client 1040, loaded first, with an authorised CT-e) and 9962 (client
-- 1041, loaded last), each billed on one authorised NF-e of three items.
INSERT INTO vorna_mat.integracao_api (id_integracao_api, nome, url, usuario, senha) VALUES
  (9060, 'Ravex', 'https://127.0.0.1:8443/ravex', 'ravex-demo', 'demo-ravex');
INSERT INTO vorna_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure) VALUES
  (9061, 9060, 'Authenticate', '/token'),
  (9062, 9060, 'localizarViagemFaturadaIdentificador', '/viagens-faturadas/identificador/'),
  (9063, 9060, 'enviarViagemFaturada', '/viagens-faturadas'),
  (9064, 9060, 'localizarEntrega',
   '/viagens-faturadas/:id_viagem_monitoramento/entregas/ponto-referencia/:id_integracao_ravex_pedido'),
  (9065, 9060, 'enviarEntregas', '/viagens-faturadas/:id_viagem_monitoramento/entregas'),
  (9066, 9060, 'enviarNotasFiscais',
   '/viagens-faturadas/:id_viagem_monitoramento/entregas/:id_entrega_monitoramento/notas-fiscais'),
  (9067, 9060, 'enviarItensNotasFiscais',
   '/viagens-faturadas/:id_viagem_monitoramento/entregas/:id_entrega_monitoramento/notas-fiscais/:id_integracao_monitoramento_nota/itens'),
  (9068, 9060, 'cancelarViagemFaturada', '/viagens-faturadas/:id_viagem_monitoramento/cancelar');
INSERT INTO vorna_ven.parametros (codigo_empresa, layout_integracao, id_api_ravex, id_empresa_ravex, id_embarcador_ravex)
VALUES (3, 'X', 9060, 'UN-CD-03', 'EMB-SERRA-AZUL')
ON CONFLICT (codigo_empresa) DO UPDATE
  SET layout_integracao = EXCLUDED.layout_integracao, id_api_ravex = EXCLUDED.id_api_ravex,
      id_empresa_ravex = EXCLUDED.id_empresa_ravex, id_embarcador_ravex = EXCLUDED.id_embarcador_ravex;
INSERT INTO vorna_fro.proprietario (id_proprietario, cnpj_cpf, nome, id_integracao_ravex) VALUES
  (9960, '33444555000172', 'TRANSPORTES PANTANAL LTDA', 'TRP-9960');
INSERT INTO vorna_fro.equipamento (codigo, descricao, placa, tipo_rodado, id_proprietario, id_integracao_ravex) VALUES
  (9960, 'CAMINHAO TRUCK REFRIGERADO', 'QAC 5D32', '01', 9960, 'VEI-9960');
INSERT INTO vorna_ven.romaneio (sequencial_romaneio, codigo_empresa, codigo_veiculo, codigo_motorista, km_final) VALUES
  (9960, 3, 9960, 5201, 412.5);
UPDATE vorna_fin.cliente SET id_integracao_ravex = 'PR-' || codigo_cliente,
       latitude = CASE codigo_cliente WHEN 1040 THEN '-15.6014' ELSE '-16.6869' END,
       longitude = CASE codigo_cliente WHEN 1040 THEN '-56.0979' ELSE '-49.2648' END,
       sequencial_tipo_cliente = COALESCE(sequencial_tipo_cliente, 1)
 WHERE codigo_cliente IN (1040, 1041);
INSERT INTO vorna_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, data_emissao, sequencial_romaneio,
       codigo_cliente, ordem_carregamento) VALUES
  (9961, 9961, 3, DATE '2026-12-27', 9960, 1040, 1),
  (9962, 9962, 3, DATE '2026-12-27', 9960, 1041, 2);
INSERT INTO vorna_mat.nota_saida (sequencial_nota_saida, codigo_empresa, numero_nota, especie, serie, data_emissao,
       autorizada, sequencial_romaneio, sequencial_pedido, peso_bruto, peso_liquido, valor_total, quantidade_volumes) VALUES
  (9961, 3, 8961, 'NFE', '1', DATE '2026-12-27', 1, 9960, 9961, 1862.5, 1840.25, 41250.80, 46),
  (9962, 3, 8962, 'NFE', '1', DATE '2026-12-27', 1, 9960, 9962, 955, 940, 19870, 21);
INSERT INTO vorna_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, especie, numero, serie, situacao, emitente,
       sequencial_nota_saida) VALUES
  (9961, 3, 'NFE', 8961, '1', 'A', 0, 9961),
  (9962, 3, 'NFE', 8962, '1', 'A', 0, 9962);
UPDATE vorna_ven.produto SET peso_bruto = 1, id_integracao_ravex = 'PRD-' || codigo_produto
 WHERE codigo_produto IN (9101, 9102);
INSERT INTO vorna_nfe.item_nota (id_item_nota, id_nota_fiscal, unidade_medida, codigo_produto, descricao_produto,
       valor_unitario, quantidade, quantidade_volumes) VALUES
  (9961, 9961, 'KG', 9101, 'CARCACA BOVINA', 21.5, 1200, 24),
  (9962, 9961, 'KG', 9102, 'TRASEIRO BOVINO', 23.9, 450.5, 12),
  (9963, 9961, 'KG', 9102, 'TRASEIRO BOVINO', 23.9, 189.75, 10),
  (9964, 9962, 'KG', 9101, 'CARCACA BOVINA', 21.5, 600, 12),
  (9965, 9962, 'KG', 9102, 'TRASEIRO BOVINO', 23.9, 200, 5),
  (9966, 9962, 'KG', 9102, 'TRASEIRO BOVINO', 23.9, 140, 4);
INSERT INTO vorna_fis.cte (id_cte, codigo_empresa, numero_cte, serie, situacao, data_emissao, valor_total_carga) VALUES
  (9960, 3, 960, '1', 'A', TIMESTAMP '2026-12-27 07:30:00', 41250.80);
INSERT INTO vorna_fis.cte_viagem (id_cte_viagem, id_cte) VALUES (9960, 9960);
INSERT INTO vorna_fis.cte_viagem_pedido (id_cte_viagem, sequencial_pedido) VALUES (9960, 9961);
-- The orders the routing screen sends to Ravex: 9963 (client 1043, whose
-- type, state, city and reference point Ravex does not know yet) and 9964
-- (client 1041), with their items.
INSERT INTO vorna_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure) VALUES
  (9069, 9060, 'enviarGrupoReferencia', '/grupos-referencia'),
  (9070, 9060, 'obterEstado', '/estados/:sigla/pais/:pais'),
  (9071, 9060, 'obterCidade', '/estados/:estadoId/cidades/:nome'),
  (9072, 9060, 'enviarPontoReferencia', '/pontos-referencia'),
  (9073, 9060, 'enviarProdutos', '/produtos'),
  (9074, 9060, 'enviarPedido', '/pedidos'),
  (9075, 9060, 'enviarItensPedido', '/pedidos/:id_pedido/itens');
UPDATE vorna_fin.cliente SET sequencial_tipo_cliente = COALESCE(sequencial_tipo_cliente, 1) WHERE codigo_cliente = 1043;
UPDATE vorna_ven.produto SET unidade_medida_indea = 'KG' WHERE codigo_produto IN (9101, 9102);
INSERT INTO vorna_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, data_emissao, data_entrega, codigo_cliente,
       valor_total, observacao) VALUES
  (9963, 9963, 3, DATE '2026-12-28', DATE '2026-12-30', 1043, 12905.00, 'Entregar pela manhã'),
  (9964, 9964, 3, DATE '2026-12-28', DATE '2026-12-31', 1041, 4780.00, NULL);
INSERT INTO vorna_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, codigo_produto, quantidade, valor_unitario)
VALUES
  (99631, 9963, 9101, 400, 21.5), (99632, 9963, 9102, 180, 23.9),
  (99641, 9964, 9102, 200, 23.9);
-- The load send registers a vehicle: truck 9961 of the carrier 9960 (not
-- yet known to Ravex), of fleet type 9960.
INSERT INTO vorna_fro.tipo_frota (codigo_tipo, descricao, capacidade_m3, capacidade_kg) VALUES
  (9960, 'TRUCK REFRIGERADO', 48.5, 14000);
UPDATE vorna_fro.equipamento SET codigo_tipo_frota = 9960, numero_patrimonio = 'FR-9960', tara_kg = 8350
 WHERE codigo = 9960;
INSERT INTO vorna_fro.equipamento (codigo, descricao, placa, tipo_rodado, id_proprietario, codigo_tipo_frota,
       numero_patrimonio, tara_kg) VALUES
  (9961, 'CAMINHAO TRUCK REFRIGERADO', 'QAD 6E43', '01', 9960, 9960, 'FR-9961', 8420);
INSERT INTO vorna_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure) VALUES
  (9076, 9060, 'enviarTipoVeiculo', '/tipos-veiculo'),
  (9077, 9060, 'localizarTransportadora', '/transportadoras/'),
  (9078, 9060, 'enviarVeiculo', '/veiculos');
