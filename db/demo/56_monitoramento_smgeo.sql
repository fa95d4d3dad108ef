-- The livestock geo-monitoring service "SMGEO" (API 9010 of the producers'
-- rows, on the loopback where fake-services listens): its resources, the
-- company's setting, producer 1013 and its property 9101 with the ids the
-- service gave them, and cattle purchase order 9101 for that property.
UPDATE vorna_mat.integracao_api SET dominio = 'frigorifico-demo' WHERE id_integracao_api = 9010;
INSERT INTO vorna_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure) VALUES
  (9101, 9010, 'autenticacao', '/login'),
  (9102, 9010, 'pecuarista', '/pecuarista'),
  (9103, 9010, 'solicitacao', '/solicitacao'),
  (9104, 9010, 'solicitacao_consulta', '/solicitacao'),
  (9105, 9010, 'monitoramento', '/monitoramento');
INSERT INTO vorna_pec.parametro_ordem_compra_gado (codigo_empresa, niceplanet_id_api, niceplanet_codigo_unidade)
VALUES (1, 9010, 'FRIGO-DEMO-01');
UPDATE vorna_pec.pecuarista SET id_integracao = 9001 WHERE id_entidade = 1013;
INSERT INTO vorna_pec.propriedade_rural (id_propriedade_rural, descricao, id_entidade, numero_car,
  codigo_fazenda_integracao, id_integracao_vinculo) VALUES
  (9101, 'Fazenda Santa Rita', 1013, 'PA-1500107-8F2A6C1D9E0B4A7C9D3E5F1A2B3C4D5E', 7001, 8001);
INSERT INTO vorna_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, id_entidade_proprietario,
  id_propriedade_rural, data_ordem) VALUES (9101, 1, 1013, 9101, DATE '2026-12-20');
