-- Trip monitoring at Trafegus: company 3 (the distribution centre) follows
-- its load manifests there (API 9060 on the loopback where fake-services
-- listens; the password is the stand-in's own, not a real service's). Load
-- manifest 9960: light truck 9960, driver 1020, helper 9961 and carrier 1010;
-- order 9962 (client 9962, at its delivery place in Goiânia) is loaded first,
-- order 9961 (client 9961 in Cuiabá) second, each with its invoice and CT-e.
INSERT INTO vorna_mat.integracao_api (id_integracao_api, nome, url, usuario, senha) VALUES
  (9060, 'Trafegus', 'https://127.0.0.1:8443/trafegus', 'trafegus-demo', 'demo-trafegus');
INSERT INTO vorna_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure) VALUES
  (9061, 9060, 'Authenticate', '/login'),
  (9062, 9060, 'BuscarVeiculo', '/veiculo/'),
  (9063, 9060, 'EnviarVeiculo', '/veiculo'),
  (9064, 9060, 'BuscarMotorista', '/motorista/'),
  (9065, 9060, 'EnviarMotorista', '/motorista'),
  (9066, 9060, 'BuscarAjudante', '/ajudante/'),
  (9067, 9060, 'EnviarAjudante', '/ajudante'),
  (9068, 9060, 'BuscarTransportador', '/transportador/'),
  (9069, 9060, 'EnviarTransportador', '/transportador'),
  (9070, 9060, 'InserirViagem', '/viagem'),
  (9071, 9060, 'AtualizarViagem', '/viagem/:id_viagem/status'),
  (9072, 9060, 'cancelarViagem', '/viagem/:id_viagem/status');
INSERT INTO vorna_ven.parametros (codigo_empresa, layout_integracao, id_api_carga_trafegus, codigo_pgr_padrao)
VALUES (3, 'T', 9060, 'PGR-DEMO')
ON CONFLICT (codigo_empresa) DO UPDATE
  SET layout_integracao = EXCLUDED.layout_integracao, id_api_carga_trafegus = EXCLUDED.id_api_carga_trafegus,
      codigo_pgr_padrao = EXCLUDED.codigo_pgr_padrao;
INSERT INTO vorna_ven.entidade (id_entidade, codigo_entidade, tipo_entidade, cpf_cnpj, nome, ativa) VALUES
  (9961, 9961, 'F', '390.533.447-05', 'Carlos Ajudante de Entrega', 1);
INSERT INTO vorna_rh.funcionario (codigo_funcionario, nome, id_entidade, codigo_empresa) VALUES
  (9961, 'Carlos Ajudante de Entrega', 9961, 3);
INSERT INTO vorna_fro.descricao_equipamento (codigo_descricao_equipamento, descricao) VALUES
  (9960, 'CAMINHÃO TOCO COM BAÚ REFRIGERADO');
INSERT INTO vorna_fro.equipamento (codigo, descricao, placa, numero_placa, tipo_rodado, codigo_descricao_equipamento) VALUES
  (9960, 'CAMINHAO TOCO REFRIGERADO', 'RBX 2E45', 'RBX2E45', '02', 9960);
INSERT INTO vorna_fin.cliente (codigo_cliente, tipo_pessoa, cgc, razao_social, nome_fantazia, cep, endereco, numero,
       bairro, cidade, uf, codigo_cidade, latitude, longitude) VALUES
  (9961, 'J', '07.526.557/0001-00', 'Mercado Central de Cuiabá Ltda', 'MERCADO CENTRAL CUIABÁ', '78005-100',
   'AVENIDA DA PRAINHA', '850', 'CENTRO NORTE', 'Cuiabá', 'MT', 1, '-15.6001', '-56.0980'),
  (9962, 'J', '33.014.556/0001-96', 'Distribuidora de Alimentos Goiás Ltda', 'DISTRIBUIÇÃO GOIÁS', '74000-000',
   'RUA 1', '10', 'CENTRO', 'Goiânia', 'GO', 4, '-16.6800', '-49.2500'),
  -- the company's own CNPJ as a client: the trip's origin on the map
  (9963, 'J', '12.457.836/0003-60', 'Frigorífico Serra Azul Ltda', 'SERRA AZUL CD', '78700-005',
   'Rodovia BR-163', 'km 12', 'Distrito Industrial', 'Rondonópolis', 'MT', 2, '-16.4700', '-54.6350');
INSERT INTO vorna_fin.local_entrega (sequencial_local_entrega, codigo_cliente, endereco, numero, bairro, cidade, uf,
       cep, codigo_cidade, latitude, longitude) VALUES
  (9962, 9962, 'AVENIDA ANHANGUERA', '5400', 'SETOR CAMPINAS', 'Goiânia', 'GO', '74535-010', 4, '-16.6711423',
   '-49.2829011');
INSERT INTO vorna_ven.romaneio (sequencial_romaneio, codigo_empresa, codigo_veiculo, codigo_motorista, codigo_entregador,
       sequencial_transportadora, polyline_roteirizador) VALUES
  (9960, 3, 9960, 1020, 9961, 1010, 'nkp~Bfwsx@ncAn{B');
INSERT INTO vorna_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, data_emissao, sequencial_romaneio,
       codigo_cliente, sequencial_local_entrega, ordem_carregamento) VALUES
  (9961, 9961, 3, DATE '2026-12-27', 9960, 9961, NULL, 2),
  (9962, 9962, 3, DATE '2026-12-27', 9960, 9962, 9962, 1);
INSERT INTO vorna_mat.nota_saida (sequencial_nota_saida, codigo_empresa, numero_nota, serie, data_emissao, autorizada,
       sequencial_romaneio, sequencial_pedido, codigo_cliente, uf, uf_dest, valor_total) VALUES
  (9961, 3, 39961, '1', DATE '2026-12-27', 1, 9960, 9961, 9961, 'MT', 'MT', 18450.30),
  (9962, 3, 39962, '1', DATE '2026-12-27', 1, 9960, 9962, 9962, 'MT', 'GO', 26780.00);
INSERT INTO vorna_fis.cte (id_cte, codigo_empresa, numero_cte, serie, situacao, numero_documento,
       valor_prestacao_servico_total) VALUES
  (9961, 3, 5101, '1', 'A', 5101, 1200.00),
  (9962, 3, 5102, '1', 'A', 5102, 980.40);
INSERT INTO vorna_fis.cte_viagem (id_cte_viagem, id_cte) VALUES (9961, 9961), (9962, 9962);
INSERT INTO vorna_fis.cte_viagem_pedido (id_cte_viagem, sequencial_pedido) VALUES (9961, 9961), (9962, 9962);
