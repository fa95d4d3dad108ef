-- Demo rows of the client's credit: requests of every state and origin (the
-- branch 1040 with a pending one raised from the client record), the
-- decision of the approved and refused ones, limits per order, a category
-- tolerance and orders not yet invoiced.
UPDATE vorna_fin.limite_solicitacao SET data_situacao = data, valor_anterior = 0 WHERE id_limite_solicitacao IN (1, 2);
UPDATE vorna_fin.limite_solicitacao SET valor_aprovado = 1500, data_aprovacao = TIMESTAMP '2026-11-03 09:00:00',
       usuario_aprovacao = 'OPERADOR', situacao_aprovada = 1 WHERE id_limite_solicitacao = 1;
INSERT INTO vorna_fin.limite_solicitacao (id_limite_solicitacao, codigo_cliente, data, usuario, valor_solicitado, situacao,
  data_situacao, valor_anterior, motivo, observacao, sequencial_situacao_cliente, origem, valor_aprovado, data_aprovacao,
  usuario_aprovacao) VALUES
  (3, 1001, TIMESTAMP '2026-12-01 08:30:00', 'OPERADOR', 2500, 'C', TIMESTAMP '2026-12-02 16:00:00', 1500,
   'AUMENTO PARA A SAFRA', 'Recusado: atrasos no último trimestre', 1, 'MA', NULL, TIMESTAMP '2026-12-02 16:00:00', 'OPERADOR'),
  (4, 1001, TIMESTAMP '2026-12-10 11:15:00', 'OPERADOR', 2000, 'E', TIMESTAMP '2026-12-11 10:00:00', 1500,
   'PEDIDO DO TELEMARKETING', NULL, 1, 'TE', NULL, NULL, NULL),
  (5, 1040, TIMESTAMP '2026-12-15 15:45:00', 'OPERADOR', 600, 'P', TIMESTAMP '2026-12-15 15:45:00', 0,
   'FILIAL NOVA', 'Solicitado no cadastro', 1, 'ES', NULL, NULL, NULL),
  (6, 1041, TIMESTAMP '2026-12-16 09:10:00', 'OPERADOR', 900, 'A', TIMESTAMP '2026-12-17 14:20:00', 0,
   'PEDIDO DESKTOP ACIMA DO LIMITE', NULL, 1, 'PD', 750, TIMESTAMP '2026-12-17 14:20:00', 'OPERADOR'),
  (7, 1042, TIMESTAMP '2026-12-18 10:00:00', 'OPERADOR', 1200, 'C', TIMESTAMP '2026-12-19 08:00:00', 0,
   'PEDIDO WEB', 'Cliente estrangeiro sem garantia', 2, 'PW', NULL, TIMESTAMP '2026-12-19 08:00:00', 'OPERADOR'),
  (8, 1043, TIMESTAMP '2026-12-21 13:30:00', 'OPERADOR', 3000, 'P', TIMESTAMP '2026-12-21 13:30:00', 0,
   'REVISÃO DO PERFIL', NULL, 1, 'FC', NULL, NULL, NULL);
UPDATE vorna_fin.cliente SET limite_pedido = 800 WHERE codigo_cliente = 1001;
UPDATE vorna_fin.cliente SET limite_pedido = 300, limite_credito = 750 WHERE codigo_cliente = 1041;
UPDATE vorna_ven.categoria_pedido SET tolerancia = 10 WHERE sequencial_categoria_pedido = (SELECT min(sequencial_categoria_pedido) FROM vorna_ven.categoria_pedido);
INSERT INTO vorna_ven.pedido (sequencial_pedido, codigo_cliente, codigo_empresa, data_emissao, valor_total) VALUES
  (900001, 1001, 1, DATE '2026-12-22', 320.50),
  (900002, 1001, 1, DATE '2026-12-23', 79.25),
  (900003, 1041, 1, DATE '2026-12-23', 120.00);

-- Sales agents of client 1001 (region 1): a weekly visit by 1004, a monthly
-- one by 1006, and the removed link to 1005, blocked and of the region.
INSERT INTO vorna_fin.regiao_representante (sequencial_regiao_representant, codigo_representante,
  sequencial_regiao_venda) VALUES (5, 1005, 1);
UPDATE vorna_fin.cliente_representante SET periodicidade_visita = 'S', dia_visita = 2, rota_visita = 'ROTA CENTRO',
       sequencia_visita = 3, media_compra = 2500, limite_pedido = 800 WHERE id_cliente_representante = 1;
INSERT INTO vorna_fin.cliente_representante (id_cliente_representante, codigo_cliente, codigo_representante,
  periodicidade_visita, rota_visita, sequencia_visita, media_compra, limite_pedido, dia_visita, dia_visita2,
  dia_mes_visita, data_exclusao, usuario_exclusao) VALUES
  (3, 1001, 1006, 'M', 'ROTA NORTE', 1, 1200, 500, NULL, NULL, 10, NULL, NULL),
  (4, 1001, 1005, 'B', 'ROTA SUL', 2, 900, 300, 3, 6, NULL, TIMESTAMP '2026-07-01 08:00:00', 'OPERADOR');

-- Contacts and commercial sections of 1001, dependants of the person 1002.
INSERT INTO vorna_fin.cliente_contato (id_cliente_contato, codigo_cliente, nome, telefone, e_mail, data_aniversario) VALUES
  (1, 1001, 'JOANA COMPRAS', '(66) 3421-1001', 'compras@cliente1001.com.br', DATE '1985-04-12'),
  (2, 1001, 'PAULO FINANCEIRO', '(66) 3421-1002', 'financeiro@cliente1001.com.br', DATE '1979-09-30');
UPDATE vorna_ven.tabela_preco SET codigo_empresa = 1 WHERE sequencial_tabela_preco IN (7101, 7102);
INSERT INTO vorna_ven.secao_comercial (id_secao_comercial, descricao) VALUES
  (1, 'AÇOUGUE'), (2, 'FRIOS E LATICÍNIOS'), (3, 'CONGELADOS');
INSERT INTO vorna_ven.secao_comercial_cliente (id_secao_comercial_cliente, id_secao_comercial, codigo_cliente,
  sequencial_tabela_preco) VALUES (1, 1, 1001, 7101), (2, 3, 1001, 7102);
INSERT INTO vorna_fin.dependentes (sequencial_dependentes, codigo_cliente, nome, data_nascimento, sexo, grau_parentesco,
  rg, cpf, inativo) VALUES
  (1, 1002, 'MARIA PESSOA', DATE '1982-02-14', 'F', 7, '1002124-SSP', '52998224725', 0),
  (2, 1002, 'LUCAS PESSOA', DATE '2008-07-03', 'M', 1, NULL, NULL, 1);

-- Crops for the credit simulator, with quotes; one without a known yield.
INSERT INTO vorna_agr.cultura (id_cultura, codigo_cultura, descricao, codigo_unidade_medida, media_produtividade_ha,
  fator_conversao_kg) VALUES
  (1, 10, 'SOJA EM GRÃO', 'SC', 58, 60), (2, 20, 'MILHO', 'SC', 105, 60), (3, 30, 'ALGODÃO EM PLUMA', 'AR', 0, 15);
INSERT INTO vorna_agr.cotacao_cultura (id_cotacao_cultura, id_cultura, data, valor_unidade) VALUES
  (1, 1, DATE '2026-11-01', 128.50), (2, 1, DATE '2026-12-01', 131.20), (3, 2, DATE '2026-12-01', 62.40),
  (4, 3, DATE '2026-12-01', 145.00);

-- Debt-clearance certificates of 1001, one expired.
INSERT INTO vorna_fin.cliente_cnd (id_cliente_cnd, codigo_cliente, numero, protocolo, data_validade) VALUES
  (1, 1001, '000123/2026', 'PRT-2026-0456', DATE '2027-01-27'),
  (2, 1001, '000098/2026', 'PRT-2026-0311', DATE '2026-10-15');

-- Documents the registration types ask for the credit analysis, each with
-- its term; 1001 delivered its articles and still owes its balance sheet,
-- the person 1002 owes a proof of address.
INSERT INTO vorna_fin.tipo_cadastro_documento (id_tipo_cadastro_documento, id_tipo_cadastro, descricao, prazo_entrega) VALUES
  (1, 2, 'CONTRATO SOCIAL', 15), (2, 2, 'BALANÇO PATRIMONIAL', 30), (3, 2, 'CERTIDÃO NEGATIVA ESTADUAL', 10),
  (4, 1, 'COMPROVANTE DE RESIDÊNCIA', 5);
INSERT INTO vorna_fin.cliente_documentos (id_cliente_documento, codigo_cliente, id_tipo_cadastro_documento,
  data_vencimento, data_entrega, usuario) VALUES
  (1, 1001, 1, TIMESTAMP '2026-11-16 10:00:00', TIMESTAMP '2026-11-10 14:30:00', 'OPERADOR'),
  (2, 1001, 2, TIMESTAMP '2027-01-15 10:00:00', NULL, NULL),
  (3, 1002, 4, TIMESTAMP '2026-12-20 10:00:00', NULL, NULL);

-- Rural properties of the client 1001 in the agricultural register, shown on
-- its record in the feedlot company (line of business "AGRI"): an own farm
-- with precision agriculture delivering to collection post 10, and a leased
-- smallholding.
INSERT INTO vorna_mat.unidade_medida (codigo_unidade_medida, descricao, fator) VALUES
  ('HA', 'HECTARE', 'D'), ('SC', 'SACA 60 KG', 'D') ON CONFLICT DO NOTHING;
INSERT INTO vorna_agr.posto_coleta (id_posto_coleta, codigo_posto_coleta, nome) VALUES
  (9101, 10, 'Posto Serra Azul'), (9102, 20, 'Posto Rio Manso');
INSERT INTO vorna_agr.propriedade_rural (id_propriedade_rural, codigo_propriedade_rural, id_entidade, nome, cidade,
  fone, endereco, uf, cep, complemento, celular, inscricao_estadual, cartorio, cidade_cartorio, uf_cartorio,
  fone_cartorio, area_total, unidade_area, area_propria, area_arrendada, produtos_usados,
  coordenada_geo_referenciada, produtividade, unidade_produtividade, agronomo, fone_agronomo, celular_agronomo,
  contato_agronomo, plantio_direto, nivel_tecnologico, agricultura_precisao, possui_agricultura_precisao,
  responsavel_tecnico, fone_responsavel_tecnico, administrador, fone_administrador, comprador, fone_comprador,
  nome_grupo, tipo_posse, id_posto_coleta) VALUES
  (9103, 9103, 1001, 'FAZENDA SANTA LÚCIA', 'Cuiabá', '(65) 3321-1001', 'Rodovia MT-251, km 18', 'MT', '78005-100',
   'Zona Rural', '(65) 99901-1001', '13.456.789-0', '1º Ofício de Registro de Imóveis', 'Cuiabá', 'MT',
   '(65) 3322-4400', 1200.0000, 'HA', 950.0000, 250.0000, 'Soja, milho safrinha', '-15.4012, -55.7431',
   62.5000, 'SC', 'Carlos Peixoto', '(65) 3321-2002', '(65) 99902-2002', 'Escritório da cooperativa', 1,
   'Alto', 'Taxa variável e piloto automático', 1, 'Ana Ribeiro', '(65) 99903-3003', 'João Pires',
   '(65) 99904-4004', 'Marcos Lima', '(65) 99905-5005', 'Grupo Santa Lúcia', 'P', 9101),
  (9104, 9104, 1001, 'SÍTIO ÁGUA LIMPA', 'Cuiabá', NULL, 'Estrada do Lago, s/n', 'MT', '78005-100', NULL, NULL,
   NULL, 'Cartório do 2º Ofício', 'Cuiabá', 'MT', NULL, 80.0000, 'HA', 0, 80.0000, 'Milho', NULL, 110.0000, 'SC',
   NULL, NULL, NULL, NULL, 0, 'Médio', NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'A', NULL);

-- Occurrences of 1001 from every source: a Boa Vista one with its reason,
-- the taxpayer registry's answer (kept as text) and a Serasa consultation
-- with its PDF attached (bytes that are no text).
INSERT INTO vorna_fin.motivo_ocorrencia_scpc_bv (codigo_motivo_ocorrencia, descricao_motivo_ocorrencia) VALUES
  (1, 'DÉBITO EM ABERTO'), (2, 'CHEQUE DEVOLVIDO'), (3, 'PROTESTO EM CARTÓRIO');
INSERT INTO vorna_fin.ocorrencia_cliente (sequencial_ocorrencia_cliente, codigo_cliente, data, tipo_consulta,
  tipo_ocorrencia, historico, usuario, data_criacao, nome_arquivo, arquivo, arquivo_ocorrencia, bv_motivo_ocorrencia) VALUES
  (1, 1001, TIMESTAMP '2026-10-05 09:12:00', 'E', 0, 'Consulta Serasa: sem restrições.', 'OPERADOR',
   TIMESTAMP '2026-10-05 09:12:00', 'serasa 1001.pdf', NULL,
   convert_to(E'%PDF-1.4\n', 'UTF8') || decode('25e2e3cfd3000a', 'hex') ||
   convert_to(E'1 0 obj<</Type/Catalog/Pages 2 0 R>>endobj\n2 0 obj<</Type/Pages/Kids[]/Count 0>>endobj\n'
              'trailer<</Root 1 0 R>>\n%%EOF\n', 'UTF8'), 0),
  (2, 1001, TIMESTAMP '2026-10-20 14:30:00', 'S', 0, 'SCI: consulta de rotina.', 'OPERADOR',
   TIMESTAMP '2026-10-20 14:30:00', NULL, NULL, NULL, 0),
  (3, 1001, TIMESTAMP '2026-11-02 10:00:00', 'P', 0, 'SPC: um registro baixado em 2025.', 'OPERADOR',
   TIMESTAMP '2026-11-02 10:00:00', NULL, NULL, NULL, 0),
  (4, 1001, TIMESTAMP '2026-11-18 16:45:00', 'Z', 0, 'Consulta Automática Sefaz', 'OPERADOR',
   TIMESTAMP '2026-11-18 16:45:00', '00001001000150' || '18112026.xml',
   '<retConsCad><infCons><cStat>111</cStat><xMotivo>Consulta cadastro com uma ocorrência</xMotivo></infCons></retConsCad>',
   NULL, 0),
  (5, 1001, TIMESTAMP '2026-12-03 11:20:00', 'B', 0, 'SCPC Boa Vista: cheque devolvido pelo banco.', 'OPERADOR',
   TIMESTAMP '2026-12-03 11:20:00', NULL, NULL, NULL, 2),
  (6, 1001, TIMESTAMP '2026-12-12 08:05:00', 'O', 0, 'Visita do representante: cliente pediu prazo maior.',
   'OPERADOR', TIMESTAMP '2026-12-12 08:05:00', NULL, NULL, NULL, 0);

-- Supplier information about 1001: a free code and a restricted risk class.
INSERT INTO vorna_fin.tipo_informacao (id_tipo_informacao, descricao, restricao_valor) VALUES
  (1, 'CÓDIGO DO CLIENTE NO FORNECEDOR', 0), (2, 'CLASSE DE RISCO', 1);
INSERT INTO vorna_fin.tipo_informacao_valor (id_tipo_informacao, valor, descricao) VALUES
  (2, 'A', 'RISCO BAIXO'), (2, 'B', 'RISCO MÉDIO'), (2, 'C', 'RISCO ALTO');
INSERT INTO vorna_fin.cliente_fornecedor (id_cliente_fornecedor, codigo_cliente, codigo_fornecedor, id_tipo_informacao,
  valor) VALUES
  (1, 1001, 6601, 1, 'SA-0098'), (2, 1001, 6601, 2, 'A'), (3, 1001, 6602, 2, 'B');
UPDATE vorna.config_vorna SET cliente_fornecedor = '1';

-- Client accounts released by the accounting parameters, and the ledger
-- accounts of 1001 per sales-order category: the domestic market in the
-- current company with a history, the exports in company 2.
INSERT INTO vorna_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, codigo_conta_pai, ativa,
       tipo_classificacao) VALUES
  (9200, 1, '1.1.2', 'Clientes', NULL, 1, 'A'),
  (9201, 1, '1.1.2.0001', 'Clientes nacionais', 9200, 1, 'A'),
  (9202, 1, '1.1.2.0002', 'Clientes antigos', 9200, 0, 'A'),
  (9210, 2, '1.1.2.0001', 'Clientes nacionais (Rondonópolis)', NULL, 1, 'A'),
  (9211, 2, '1.1.2.0009', 'Clientes no exterior (Rondonópolis)', NULL, 1, 'A');
INSERT INTO vorna_fis.conta_contabil_cliente (codigo_conta_contabil) VALUES (9201), (9202), (9210), (9211);
INSERT INTO vorna_ven.conta_categoria (sequencial_conta_categoria, sequencial_categoria_pedido, codigo_cliente,
  codigo_conta_contabil, id_historico, codigo_empresa) VALUES
  (1, 1, 1001, 9201, 9101, NULL), (2, 2, 1001, 9211, NULL, 2);
-- The client 1001's account in each company (the per-company grid), and the
-- analytic account created for clients in the current company's group
-- (under an asset account), not in company 2's: 1001 has its account of
-- company 1, so its panel shows disabled.
INSERT INTO vorna_fis.parametro_cliente (id_parametro_cliente, codigo_cliente, codigo_empresa, codigo_conta_contabil)
VALUES (nextval('vorna_fis.sq_parametro_cliente'), 1001, 1, 9201),
       (nextval('vorna_fis.sq_parametro_cliente'), 1001, 2, 9210);
UPDATE vorna_fis.parametros SET criar_conta_analit_cliente = 1, tipo_classificacao_cliente = 'A'
 WHERE codigo_empresa = 1;
