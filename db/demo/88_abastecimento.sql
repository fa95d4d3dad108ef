-- The fuel supply orders of two trips (Documentos fiscais → "Ordem de
-- abastecimento" prints those of the trips' CT-e 9861 and 9862): the first
-- trip fills the tank at one station and takes 220 litres at another, a third
-- order was cancelled; the second trip's order is already on an incoming
-- invoice and one more is open.
INSERT INTO vorna_ven.entidade (id_entidade, codigo_entidade, tipo_entidade, cpf_cnpj, nome, endereco, numero, bairro,
                                cidade, uf, fone, rg_inscricao) VALUES
  (9861, 9861, 'J', '12457836000107', 'FRIGORÍFICO SERRA AZUL LTDA', 'RODOVIA BR-163', 'KM 12', 'DISTRITO INDUSTRIAL',
   'CUIABÁ', 'MT', '(65) 3321-4000', '131234567'),
  (9862, 9862, 'F', '12345678909', 'MARCOS ANTÔNIO PEREIRA', NULL, NULL, NULL, 'CUIABÁ', 'MT', NULL, NULL),
  (9863, 9863, 'F', '52998224725', 'JOSÉ CARLOS DA SILVA', NULL, NULL, NULL, 'VÁRZEA GRANDE', 'MT', NULL, NULL),
  (9864, 9864, 'F', '11144477735', 'ANTÔNIO ROCHA LIMA', NULL, NULL, NULL, 'SINOP', 'MT', NULL, NULL);
INSERT INTO vorna_rh.funcionario (codigo_funcionario, nome, id_entidade) VALUES
  (9861, 'JOSÉ CARLOS DA SILVA', 9863), (9862, 'ANTÔNIO ROCHA LIMA', 9864);
INSERT INTO vorna_mat.fornecedor (codigo_fornecedor, razao_social, cidade, uf) VALUES
  (9861, 'AUTO POSTO BOA VIAGEM LTDA', 'RONDONÓPOLIS', 'MT'), (9862, 'POSTO TREVO NORTE', 'SINOP', 'MT');
INSERT INTO vorna_mat.material (codigo_material, nome) VALUES (9861, 'ÓLEO DIESEL S10');
INSERT INTO vorna_fro.equipamento (codigo, descricao, placa, numero_placa, codigo_material_combustivel) VALUES
  (9861, 'CAVALO MECÂNICO', 'QBA1C23', 'QBA1C23', 9861), (9862, 'TRUCK BAÚ', 'RTX4D56', 'RTX4D56', 9861);
INSERT INTO vorna_fis.cte (id_cte, codigo_empresa, numero_cte, serie, situacao, especie, documento_manual) VALUES
  (9861, 1, 8861, '1', 'A', 'CTe', 0), (9862, 1, 8862, '1', 'A', 'CTe', 0);
INSERT INTO vorna_fis.cte_viagem (id_cte_viagem, id_cte, id_entidade_emitente, codigo_equipamento) VALUES
  (9861, 9861, 9861, 9861), (9862, 9862, 9861, 9862);
INSERT INTO vorna_fis.cte_viagem_motorista (id_cte_viagem_motorista, id_cte_viagem, codigo_funcionario) VALUES
  (9861, 9861, 9861), (9862, 9862, 9862);
INSERT INTO vorna_fis.cte_viagem_abastecimento (id_cte_viagem_abastecimento, id_cte_viagem, codigo_ordem_abastecimento,
                                                codigo_fornecedor, id_entidade_gerente, completar_tanque, quantidade,
                                                data_cancelamento, usuario_cancelamento, sequencial_nota_entrada) VALUES
  (9861, 9861, 5101, 9861, 9862, 1, NULL, NULL, NULL, NULL),
  (9862, 9861, 5102, 9862, 9862, 0, 220, NULL, NULL, NULL),
  (9863, 9861, 5103, 9862, 9862, 0, 150, TIMESTAMP '2026-12-20 10:00', 'OPERADOR', NULL),
  (9864, 9862, 5104, 9861, 9862, 0, 300, NULL, NULL, 986401),
  (9865, 9862, 5105, 9862, 9862, 0, 180.5, NULL, NULL, NULL);
