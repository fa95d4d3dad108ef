-- Trip monitoring: company 1 follows its load manifests at PathFind (API
-- 9040 on the loopback where fake-services listens; the password is the
-- stand-in's own, not a real service's). Load manifest 9950 (truck 9950,
-- driver 5201) carries orders 9951 and 9952 on route R-501 and 9953 on route
-- R-502, each with its point of interest.
INSERT INTO vorna_mat.integracao_api (id_integracao_api, nome, url, usuario, senha, dominio) VALUES
  (9040, 'PathFind', 'https://127.0.0.1:8443/pathfind', 'pathfind-demo', 'demo-pathfind', 'FRIGO-DEMO');
INSERT INTO vorna_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure) VALUES
  (9041, 9040, 'Authenticate', '/login'),
  (9042, 9040, 'confirmarCarregamento', '/carregamento/confirmar'),
  (9043, 9040, 'consultarliberacaoViagem', '/rotas/:idRoute/liberacao'),
  (9044, 9040, 'liberarViagem', '/rotas/:idRoute/liberacao'),
  (9045, 9040, 'consultaliberacaoViagem', '/rotas/:idRoute/liberacao'),
  (9046, 9040, 'reverterliberacaoViagem', '/rotas/:idRoute/liberacao/reverter');
INSERT INTO vorna_ven.parametros (codigo_empresa, layout_integracao, id_api_carga_pathfind) VALUES (1, 'P', 9040)
ON CONFLICT (codigo_empresa) DO UPDATE
  SET layout_integracao = EXCLUDED.layout_integracao, id_api_carga_pathfind = EXCLUDED.id_api_carga_pathfind;
INSERT INTO vorna_fro.equipamento (codigo, descricao, placa, tipo_rodado) VALUES
  (9950, 'CAMINHAO BAU REFRIGERADO', 'QAB 4C21', '01');
INSERT INTO vorna_ven.romaneio (sequencial_romaneio, codigo_empresa, codigo_veiculo, codigo_motorista) VALUES
  (9950, 1, 9950, 5201);
INSERT INTO vorna_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, data_emissao, sequencial_romaneio,
       rota_monitoramento_id, rota_monitoramento_poi) VALUES
  (9951, 9951, 1, DATE '2026-12-27', 9950, 'R-501', 'POI-CUIABA-01'),
  (9952, 9952, 1, DATE '2026-12-27', 9950, 'R-501', 'POI-CUIABA-02'),
  (9953, 9953, 1, DATE '2026-12-27', 9950, 'R-502', 'POI-VARZEA-01');
