-- Trip monitoring over SOAP (layout 'R') for company 7, against the
-- delivery-monitoring service's stand-in that fake-services serves (port
-- 8443; the service namespace is the installation setting
-- ERP_RAVEX_NAMESPACE). Load manifest 9970, weighed, goes with two
-- deliveries: client 9971's place D-01 (invoice 99701) and client 9972
-- without a place (invoice 99702); both invoices carry boxes of products 9101
-- and 9102 with their batches.
INSERT INTO vorna_fin.cidade (id_cidade, codigo, descricao, uf, codigo_municipio_ibge)
  VALUES (9970, 9970, 'Campo Verde', 'MT', 5102637);
INSERT INTO vorna_fin.cep (cep, logradouro, codigo_cidade, bairro) VALUES ('78840-000', 'Avenida Principal', 9970, 'Centro');
INSERT INTO vorna_ven.parametros (codigo_empresa, utiliza_monitoramento_viagem, layout_integracao, web_service_url,
  web_service_usuario, web_service_senha, codigo_cancelamento, temperatura_minima, temperatura_maxima,
  tipo_monitoramento) VALUES
  (7, 1, 'R', 'https://127.0.0.1:8443/ravex-soap/SiviraFullWebService.asmx', 'frigorifico-demo', 'demo-soap',
   '99', -2, 4, 'R');
INSERT INTO vorna_pec.pesagem (id_pesagem, peso_bruto) VALUES (9970, 16480.500);
INSERT INTO vorna_ven.romaneio (sequencial_romaneio, codigo_empresa, sequencial_transportadora,
  sequencial_regiao_venda, codigo_motorista, placa_veiculo, id_pesagem, possui_romaneio_transbordo,
  transbordo_carga, status_monitoramento, data) VALUES
  (9970, 7, 1010, 3, 1070, 'QBR7E21', 9970, 0, 0, 'P', TIMESTAMP '2026-12-28 06:00:00');
INSERT INTO vorna_fin.cliente (codigo_cliente, razao_social, cgc, endereco, numero, bairro, cidade, uf, latitude,
  longitude) VALUES
  (9971, 'Rede Pantanal de Supermercados Ltda', '03111222000144', 'Avenida do CPA', '1500', 'Centro Político',
   'Cuiabá', 'MT', '-15.5679', '-56.0707'),
  (9972, 'Casa de Carnes Boi Gordo Ltda', '04555666000177', 'Rua Sete de Setembro', '88', 'Centro', 'Várzea Grande',
   'MT', NULL, NULL);
INSERT INTO vorna_fin.local_entrega (sequencial_local_entrega, codigo_cliente, codigo_local, endereco, numero, bairro,
  cidade, uf, latitude, longitude) VALUES
  (9971, 9971, 'D-01', 'Rodovia BR-364', 'km 12', 'Distrito Industrial', 'Cuiabá', 'MT', '-15.6483', '-56.0311');
INSERT INTO vorna_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente,
  sequencial_local_entrega, sequencial_romaneio, ordem_carregamento, codigo_representante, data_entrega, situacao)
  VALUES (9971, 9971, 7, 9971, 9971, 9970, 2, 1004, DATE '2026-12-29', 'F'),
         (9972, 9972, 7, 9972, NULL, 9970, 1, 1004, DATE '2026-12-29', 'F');
INSERT INTO vorna_mat.nota_saida (sequencial_nota_saida, codigo_empresa, numero_nota, nota_saida, especie, serie,
  data_emissao, data_saida, situacao, codigo_cliente, sequencial_pedido, sequencial_romaneio, valor_total, peso_bruto,
  peso_liquido, observacoes_corpo, observacoes_adicionais) VALUES
  (99701, 7, 99701, 99701, 'NF', '1', DATE '2026-12-28', DATE '2026-12-28', 'I', 9971, 9971, 9970, 18432.40, 1262.50,
   1240.00, 'Carne bovina resfriada', 'Manter entre 0 e 4 graus'),
  (99702, 7, 99702, 99702, 'NF', '1', DATE '2026-12-28', DATE '2026-12-28', 'I', 9972, 9972, 9970, 6210.25, 418.20,
   410.00, NULL, NULL);
INSERT INTO vorna_ven.item_saida_produto (sequencial_item_saida, sequencial_nota_saida, sequencial_produto, quantidade,
  valor_unitario, peso) VALUES
  (997011, 99701, 9101, 980.000, 14.20, 980.000), (997012, 99701, 9102, 260.000, 17.37, 260.000),
  (997021, 99702, 9101, 410.000, 15.147, 410.000);
INSERT INTO vorna_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, codigo_produto, quantidade,
  quantidade_peso, quantidade_peso_bruto, quantidade_faturar, modo_embarque, valor_unitario) VALUES
  (997101, 9971, 9101, 980, 980, 1001.5, 980, 'B', 14.20),
  (997102, 9971, 9102, 260, 260, NULL, 13, 'P', 17.37),
  (997201, 9972, 9101, 410, 410, 418.2, 410, 'B', 15.147);
INSERT INTO vorna_pcp.lote_entrada (id_lote_entrada, data_producao, data_validade, tara_total, quantidade) VALUES
  (9971, TIMESTAMP '2026-12-22 07:30:00', TIMESTAMP '2027-01-21 07:30:00', 21.000, 49),
  (9972, TIMESTAMP '2026-12-23 08:10:00', TIMESTAMP '2027-01-22 08:10:00', NULL, 13);
INSERT INTO vorna_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, id_lote_entrada, peso) VALUES
  (9971, 997101, 9971, 980.000), (9972, 997102, 9972, 0), (9973, 997201, 9971, 0);
