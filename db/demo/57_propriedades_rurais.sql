-- Rural properties of producer 1013: 9101 in Pará (Número ADEPARA shown),
-- and 9102 in Mato Grosso; their distances to companies 1 and 2, documents
-- sent to the geo-monitoring service and not yet sent, and the monitoring
-- history of 9101: a request of purchase order 9101 still under analysis and
-- a newer answered one made from the property screen (the next click files a
-- new request).
INSERT INTO vorna_fin.cidade (id_cidade, codigo, descricao, uf, codigo_municipio_ibge) VALUES
  (7, 7, 'Altamira', 'PA', 1500602);
INSERT INTO vorna_fin.cep (cep, logradouro, codigo_cidade, bairro) VALUES
  ('68370-000', 'Rodovia Transamazônica', 7, 'Zona Rural');
UPDATE vorna_pec.propriedade_rural
   SET cep = '68370-000', endereco = 'Rodovia Transamazônica', numero = 'km 42', bairro = 'Zona Rural',
       cidade = 'Altamira', uf = 'PA', telefone = '(93) 3515-1013', inscricao_estadual = '15.998.101-3',
       numero_adepara = '1500107', aliquota_funrural = 1.50, habilitado_ue = '1', nirf = '8.123.456-7',
       incra = '950.106.001.234-5', area_propriedade = 1250.5, tipo_estabelecimento = 'C',
       latitude = '-3.2041', longitude = '-52.2111', municipio_proximo = 'Altamira',
       acesso_propriedade = 'Pela Transamazônica, entrada à direita no km 42.',
       classificacao_produtor = 'Proprietário', numero_titulo = 'T-2019/0042', ccir = '950.106.001.234-5',
       numero_matricula = '12.345', curral_apartacao = '1', embarcadouro = '1', conchos = '0', insumos = '1',
       silos = '0', maquinas_equipamento = '1', dejetos = '0', suinocultura = '0', brete_contentacao = '1',
       instalacao_confinamento = '0', balanca = '1', farmacia_veterinaria = '1', fabrica_racao = '0',
       escritorio = '1', coletores_lixo = '1', avicultura = '0', pecuaria_cria = '1', pecuaria_recria = '1',
       pecuaria_engorda = '1', pecuaria_leite = '0', criacao_alimentacao = 'E',
       tipos_aguada = 'Rio e açudes', pastagem = 'Braquiária', tipos_rocada = 'E', destino_animal_morto = 'E',
       observacao = 'Propriedade de demonstração do monitoramento.'
 WHERE id_propriedade_rural = 9101;
INSERT INTO vorna_pec.propriedade_rural (id_propriedade_rural, descricao, id_entidade, numero_car, cep, endereco,
  numero, bairro, cidade, uf, inscricao_estadual, aliquota_funrural, habilitado_ue, tipo_estabelecimento,
  classificacao_produtor, criacao_alimentacao, tipos_rocada, destino_animal_morto, destino_morto_outros) VALUES
  (9102, 'Fazenda Boa Esperança', 1013, 'MT-5107602-1A2B3C4D5E6F7A8B9C0D1E2F3A4B5C6D', '78740-100', 'Av. dos Pioneiros',
   '1013', 'Vila Aurora', 'Rondonópolis', 'MT', '13.101.301-3', 1.50, '0', 'O', 'Arrendatário', 'I', 'M', 'O',
   'Compostagem em pátio próprio');
INSERT INTO vorna_pec.propriedade_rural_distancia (id_propriedade_rural_distancia, id_propriedade_rural,
  codigo_empresa, distancia_asfalto, distancia_terra) VALUES
  (9101, 9101, 1, 820.00, 42.00), (9102, 9101, 2, 1035.50, 42.00), (9103, 9102, 2, 12.00, 3.50);
INSERT INTO vorna_pec.propriedade_rural_documentos (id_propriedade_rural_doctos, id_propriedade_rural, descricao,
  tipo, sub_tipo, numero, data_validade, arquivo, nome_arquivo, url_retorno_niceplanet, id_integracao, excluido) VALUES
  (9101, 9101, 'Matrícula da Fazenda Santa Rita', 1, 1, '12.345', NULL,
   convert_to('%PDF-1.4 matrícula de demonstração', 'UTF8'), 'matricula-9101.pdf',
   'https://127.0.0.1:8443/smgeo/arquivos/9101.pdf', 7101, 0),
  (9102, 9101, 'CAR da Fazenda Santa Rita', 2, 4, 'PA-1500107', DATE '2027-06-30',
   convert_to('%PDF-1.4 CAR de demonstração', 'UTF8'), 'car-9101.pdf', NULL, 0, 0);
INSERT INTO vorna_pec.ordem_compra_monitoramento (id_ordem_compra_monitoramento, id_ordem_compra_gado,
  id_propriedade_rural, id_solicitacao, data_solicitacao, data_conclusao, situacao_solicitacao, usuario_solicitacao,
  id_monitoramento, situacao_monitoramento, mensagem, bioma, latitude, longitude, parecer, tipo_monitoramento,
  data_monitoramento, status, link_pdf_resultado) VALUES
  (9101, 9101, NULL, '4001', TIMESTAMP '2026-12-20 09:00:00', NULL, 1, 'OPERADOR', NULL, 0,
   'Monitoramento não localizado!', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (9102, NULL, 9101, '4002', TIMESTAMP '2026-12-22 10:30:00', TIMESTAMP '2026-12-22 16:45:00', 2, 'OPERADOR',
   '88002', 1, NULL, 'Amazônia', '-3.2041', '-52.2111', 'Liberado', 'Socioambiental',
   TIMESTAMP '2026-12-22 16:40:00', 'Concluido', 'https://127.0.0.1:8443/smgeo/laudos/4002.pdf');
