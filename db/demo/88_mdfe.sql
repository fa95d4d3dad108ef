-- Cargo manifests of the matrix for the MDF-e TX2 document ("erp-host tx2
-- --mdfe N"): 9001 with every group (two loading cities in Mato Grosso, a
-- route through Mato Grosso do Sul, four CT-e and two NF-e unloaded in
-- Goiás, the final state, one NF-e in FS-DA contingency, seals, two drivers,
-- three trailers, toll vouchers, a CIOT, insurance with two endorsements, a
-- PIX freight payment of an advance and three instalments adding up to the
-- contract, with its components; its contracting party is left out, as it
-- has a CIOT), 9002 with a contracting party, a CT-e and an NF-e, 9003 with
-- no optional group (a manifest without loading city, traction vehicle or
-- driver is refused before it is sent, saying what is missing). The notes in force for the manifests
-- and their validity dates are rows of this file.
-- The cities, the payer, the invoices and the CT-e are rows of this file.
INSERT INTO vorna_fin.cidade (id_cidade, codigo, descricao, uf, codigo_municipio_ibge) VALUES
  (9101, 9101, 'Várzea Grande', 'MT', 5108402), (9102, 9102, 'Sinop', 'MT', 5107909),
  (9103, 9103, 'Dourados', 'MS', 5003702), (9104, 9104, 'Anápolis', 'GO', 5201108);

INSERT INTO vorna_ven.entidade (id_entidade, codigo_entidade, tipo_entidade, cpf_cnpj, nome, uf, ativa) VALUES
  (9851, 9851, 'J', '33.444.555/0001-81', 'Transportes Cerrado Ltda', 'MT', 1);

INSERT INTO vorna_nfe.parametros (codigo_empresa, envia_hash_resp_tecnico, id_csrt_resp_tecnico,
                                  csrt_resp_tecnico, cnpj_resp_tecnico, contato_resp_tecnico,
                                  email_resp_tecnico, fone_resp_tecnico) VALUES
  (1, 1, '01', 'G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO', '12457836000107', 'Suporte Fiscal',
   'fiscal@serraazul.com.br', '6530251000')
ON CONFLICT (codigo_empresa) DO UPDATE
  SET envia_hash_resp_tecnico = EXCLUDED.envia_hash_resp_tecnico, id_csrt_resp_tecnico = EXCLUDED.id_csrt_resp_tecnico,
      csrt_resp_tecnico = EXCLUDED.csrt_resp_tecnico, cnpj_resp_tecnico = EXCLUDED.cnpj_resp_tecnico,
      contato_resp_tecnico = EXCLUDED.contato_resp_tecnico, email_resp_tecnico = EXCLUDED.email_resp_tecnico,
      fone_resp_tecnico = EXCLUDED.fone_resp_tecnico;

INSERT INTO vorna_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_nota, serie, chave_acesso, situacao,
                                   forma_emissao, data_emissao) VALUES
  (9101, 1, 4101, '1', '51261212457836000107550010000041011000080015', 'A', 1, '2026-12-27 08:00:00'),
  (9102, 1, 4102, '1', '51261212457836000107550010000041025000080023', 'A', 5, '2026-12-27 08:10:00'),
  (9103, 1, 4103, '1', '51261212457836000107550010000041031800000312', 'A', 1, '2026-12-27 08:20:00'),
  (9104, 1, 4104, '1', '51261212457836000107550010000041041800000476', 'A', 1, '2026-12-28 07:30:00');

INSERT INTO vorna_fis.cte (id_cte, codigo_empresa, numero_cte, serie, chave_acesso, situacao) VALUES
  (9101, 1, 301, '1', '51261212457836000107570010000003011000070010', 'A'),
  (9102, 1, 302, '1', '51261212457836000107570010000003021000070025', 'A'),
  (9103, 1, 303, '1', '51261212457836000107570010000003031000070030', 'A'),
  (9104, 1, 304, '1', '51261212457836000107570010000003041000070046', 'A'),
  (9105, 1, 305, '1', '51261212457836000107570010000003051700000510', 'A');

INSERT INTO vorna_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm, descricao) VALUES
  (9101, '0201.30.00', 'Carnes desossadas de bovino, frescas ou refrigeradas');

INSERT INTO vorna_fis.mdfe (id_mdfe, codigo_empresa, modelo_documento, numero_mdfe, serie, chave_acesso, situacao_mdfe,
  tipo_ambiente, tipo_emitente, tipo_transportador, modalidade_transporte, data_emissao, forma_emissao,
  processo_emissao, processo_emissao_versao, uf_carregamento_inicial, uf_descarregamento_final,
  emitente_uf_codigo_ibge, emitente_cnpj, emitente_ie, emitente_nome, emitente_fantasia, emitente_logradouro,
  emitente_numero, emitente_complemento, emitente_bairro, emitente_municipio_codigo, emitente_municipio, emitente_cep,
  emitente_uf, emitente_fone, emitente_email, total_valor_mercadoria_transp, total_unidade_medida_carga,
  total_peso_bruto_carga, informacao_fisco, informacao_complementar, tipo_carga, produto_predominante, cean,
  id_classificacao_fiscal, cep_inicial, cep_final, rntrc,
  veiculo1_codigo, veiculo1_placa, veiculo1_tara, veiculo1_capacidade_kg, veiculo1_capacidade_m3,
  veiculo1_tipo_rodado, veiculo1_tipo_carroceria, veiculo1_uf, veiculo1_outro_proprietario,
  veiculo1_proprietario_tipo, veiculo1_proprietario_documento, veiculo1_proprietario_rntrc,
  veiculo1_proprietario_nome, veiculo1_proprietario_ie, veiculo1_proprietario_uf,
  veiculo2_codigo, veiculo2_placa, veiculo2_tara, veiculo2_capacidade_kg, veiculo2_capacidade_m3,
  veiculo2_tipo_carroceria, veiculo2_uf, veiculo2_outro_proprietario, veiculo2_proprietario_tipo,
  veiculo2_proprietario_documento, veiculo2_proprietario_rntrc, veiculo2_proprietario_nome,
  veiculo2_proprietario_ie, veiculo2_proprietario_uf,
  veiculo3_codigo, veiculo3_placa, veiculo3_tara, veiculo3_capacidade_kg, veiculo3_capacidade_m3,
  veiculo3_tipo_carroceria, veiculo3_uf, veiculo3_outro_proprietario, veiculo3_proprietario_tipo,
  veiculo3_proprietario_documento, veiculo3_proprietario_rntrc, veiculo3_proprietario_nome,
  veiculo3_proprietario_ie, veiculo3_proprietario_uf,
  veiculo4_codigo, veiculo4_placa, veiculo4_tara, veiculo4_capacidade_kg, veiculo4_capacidade_m3,
  veiculo4_tipo_carroceria, veiculo4_uf) VALUES
  (9001, 1, '58', 1501, '1', '51261212457836000107580010000015011000090010', 'D',
   2, 1, 'ETC', 1, '2026-12-27 14:30:00', 1, 0, 'ERP 4.2', 'MT', 'GO',
   51, '12457836000107', '131234567', 'Frigorífico Serra Azul S.A.', 'Serra Azul', 'Rua Barão de Melgaço',
   '1200', NULL, 'Centro', 5103403, 'Cuiabá', '78005-100',
   'MT', '6530251000', 'expedicao@serraazul.com.br', 185430.5, '01',
   1234.5, 'Carga refrigerada', E'Entrega agendada.\n  Descarga pela doca 3.', 5, 'Carne bovina resfriada',
   'SEM GTIN', 9101, '78005-100', '75110-000', '1234567',
   'CV01', 'QAB1C23', 9800, 30000, 90, '03', '02', 'MT', 1, 'J', '33444555000181', '7654321',
   'Transportes Cerrado Ltda', '132222333', 'MT',
   'RB01', 'QAB2D34', 6500, 25000, 80, '02', 'MT', 1, 'F', '52998224725', '111222',
   'João Batista Prado', 'ISENTO', 'MT',
   'RB02', 'QAB3E45', 6400, 25000, 80, '02', 'MS', 1, 'J', '33444555000181', '7654321',
   'Transportes Cerrado Ltda', '132222333', 'MT',
   'RB03', 'QAB4F56', 6300, 24000, 75, '02', 'MT'),
  (9002, 1, '58', 1502, '1', '51261212457836000107580010000015021000090025', 'D',
   2, 2, NULL, 1, '2026-12-27 15:00:00', 1, 0, 'ERP 4.2', 'MT', 'MT',
   51, '12457836000107', '131234567', 'Frigorífico Serra Azul S.A.', NULL, 'Rua Barão de Melgaço',
   '1200', 'Sala 2', 'Centro', 5103403, 'Cuiabá', '78005-100',
   'MT', NULL, NULL, 2500, '01',
   300, NULL, NULL, 5, 'Miúdos bovinos', NULL, NULL, NULL, NULL, '1234567',
   'CV02', 'QAC1A11', 5000, 8000, 30, '01', '02', 'MT', 0, NULL, NULL, NULL, NULL, NULL, NULL,
   NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL,
   NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL,
   NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (9003, 1, '58', 1503, '1', '51261212457836000107580010000015031000090030', 'D',
   2, 2, NULL, 1, '2026-12-28 07:45:00', 1, 0, 'ERP 4.2', 'MT', 'MT',
   51, '12457836000107', '131234567', 'Frigorífico Serra Azul S.A.', NULL, 'Rua Barão de Melgaço',
   '1200', NULL, 'Centro', 5103403, 'Cuiabá', '78005-100',
   'MT', NULL, NULL, 980, '01',
   120, NULL, NULL, 5, 'Couro salgado', NULL, NULL, NULL, NULL, NULL,
   NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL,
   NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL,
   NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL,
   NULL, NULL, NULL, NULL, NULL, NULL, NULL);

-- 9003's traction vehicle (its groups are the ones the layout requires)
UPDATE vorna_fis.mdfe SET veiculo1_codigo = 'CV03', veiculo1_placa = 'QAC3C33', veiculo1_tara = 5200,
       veiculo1_capacidade_kg = 9000, veiculo1_capacidade_m3 = 32, veiculo1_tipo_rodado = '01',
       veiculo1_tipo_carroceria = '02', veiculo1_uf = 'MT'
 WHERE id_mdfe = 9003;

INSERT INTO vorna_fis.mdfe_local_carregamento (id_mdfe_local_carregamento, id_mdfe, id_cidade) VALUES
  (9001, 9001, 9101), (9002, 9001, 9102), (9003, 9001, 9101), (9004, 9002, 9101), (9005, 9003, 9101);

-- from Mato Grosso through Mato Grosso do Sul to Goiás: the route lists the
-- states crossed, neither the first nor the final one
INSERT INTO vorna_fis.mdfe_uf_percurso (id_mdfe_uf_percurso, id_mdfe, uf) VALUES
  (9001, 9001, 'MS');

INSERT INTO vorna_fis.mdfe_documento (id_mdfe_documento, id_mdfe, modelo_tipo, municipio_descarregamento_id,
  id_cte, id_nota_fiscal, chave_acesso, numero, serie, data_emissao, valor_total_carga, emitente_cnpj,
  emitente_pin_suframa) VALUES
  (9001, 9001, 1, 9104, 9101, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (9002, 9001, 3, 9104, NULL, 9101, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (9003, 9001, 1, 9104, 9102, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (9004, 9001, 1, 9104, 9103, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (9005, 9001, 1, 9104, NULL, NULL, '51261212457836000107570010000003041000070046', NULL, NULL, NULL, NULL, NULL, NULL),
  (9006, 9001, 3, 9104, NULL, 9102, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (9007, 9002, 1, 9102, 9105, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (9008, 9002, 3, 9102, NULL, 9103, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (9009, 9003, 3, 9101, NULL, 9104, NULL, NULL, NULL, NULL, NULL, NULL, NULL);

INSERT INTO vorna_fis.mdfe_lacre (id_mdfe_lacre, id_mdfe, numero_lacre) VALUES
  (9001, 9001, 'LC-0001'), (9002, 9001, 'LC-0002');

INSERT INTO vorna_fis.mdfe_motorista (id_mdfe_motorista, id_mdfe, id_entidade, nome, cpf) VALUES
  (9001, 9001, NULL, 'Carlos Eduardo Lima', '11144477735'), (9002, 9001, NULL, 'Márcio Teles', '39053344705'),
  (9003, 9002, NULL, 'Rui Fontes', '11144477735'), (9004, 9003, NULL, 'Rui Fontes', '11144477735');

INSERT INTO vorna_fis.mdfe_vale_pedagio (id_mdfe_vale_pedagio, id_mdfe, cnpj_fornecedor, cnpj_pagador,
                                         numero_compra, valor, tipo, combinacao_veicular) VALUES
  (9001, 9001, '04088208000165', '12457836000107', '880011', 152.3, '01', 7),
  (9002, 9001, '04088208000165', '12457836000107', '880012', 48, '02', 9);

INSERT INTO vorna_fis.mdfe_ciot (id_mdfe_ciot, id_mdfe, numero_ciot, cnpj) VALUES
  (9001, 9001, '12345678', '33444555000181');

INSERT INTO vorna_fis.mdfe_contratante (id_mdfe_contratante, id_mdfe, tipo_pessoa, documento, nome,
                                        numero_contrato, valor_contrato_global) VALUES
  (9001, 9001, 'J', '33.444.555/0001-81', 'Transportes Cerrado Ltda', 'CT-1', 1000),
  (9002, 9002, 'J', '33.444.555/0001-81', 'Transportes Cerrado Ltda', 'CT-2026-17', 48500.75),
  (9003, 9002, 'F', '529.982.247-25', 'João Batista Prado', NULL, NULL);

INSERT INTO vorna_fis.mdfe_seguro (id_mdfe_seguro, id_mdfe, responsavel, cnpj_responsavel, nome_seguradora,
                                   cnpj_seguradora, numero_apolice) VALUES
  (9001, 9001, 1, '12457836000107', 'Seguradora Pantanal S.A.', '61198164000160', 'AP-55001');

INSERT INTO vorna_fis.mdfe_seguro_averbacao (id_mdfe_seguro_averbacao, id_mdfe_seguro, numero_averbacao) VALUES
  (9001, 9001, '0600500210001'), (9002, 9001, '0600500210002');

INSERT INTO vorna_fis.mdfe_pagamento_frete (id_mdfe_pagamento_frete, id_mdfe, id_entidade, valor_contrato,
  indicador_alto_desempenho, indicador_pagamento, chave_pix, codigo_banco, codigo_agencia, cnpj_ipef,
  valor_adiantamento, indicador_antecipa_adiantamento, tipo_antecipacao) VALUES
  (9001, 9001, 9851, 12000.5, 1, 1, 'financeiro@cerrado.com.br', 1, '3456-7', NULL, 2000, 1, NULL);

INSERT INTO vorna_fis.mdfe_componentes_pag_frete (id_mdfe_componentes_pag_frete, id_mdfe_pagamento_frete,
                                                  tipo_componente, valor, descricao) VALUES
  (9001, 9001, 1, 200.3, 'Vale pedágio da rota'), (9002, 9001, 99, 11800.2, 'Frete peso'),
  (9003, 9001, 55, 10, 'Tipo que não existe');

INSERT INTO vorna_fis.mdfe_pagamento_prazo (id_mdfe_pagamento_prazo, id_mdfe_pagamento_frete, data_vencimento,
                                            valor_contrato) VALUES
  (9001, 9001, '2027-02-10', 3333.5), (9002, 9001, '2027-01-10', 3333.5), (9003, 9001, '2027-03-10', 3333.5);

-- the MDF-e technical notes the document follows, in force since these dates
INSERT INTO vorna_pdv.vigencia_nota_tecnica (codigo_tecnico, codigo_empresa, modelo_documento, versao, ambiente,
                                             data_vigencia)
SELECT n.codigo, 1, '58', n.versao, a.ambiente, n.data
  FROM (VALUES ('2021.001', 1.01, DATE '2021-03-01'), ('2021.002', 1.02, DATE '2021-05-01'),
               ('2022.001', 1.00, DATE '2022-06-01')) AS n (codigo, versao, data),
       (VALUES ('H'), ('P')) AS a (ambiente)
ON CONFLICT DO NOTHING;
