-- Demo entities of the entity register: a firm ('J'), a person ('F') and a
-- foreign party ('E') of each kind, one of the three inactive; their kind
-- rows and links; contacts; the local postal codes and cities; the demo
-- users' rights; two users' client pre-registrations; units of measure.
UPDATE vorna.config_vorna
   SET codigo_pais_empresa = 55, utiliza_webservice_cep = 0, utiliza_telemarketing = 0,
       obrigatoriedade_telefone = 0, mascara_cpf = '000.000.000-00;1;_',
       mascara_cnpj = 'AA.AAA.AAA/AAAA-00;1;_', utiliza_controle_cnpj_temp = 0,
       validar_inscricao_estadual = 0, aprovacao_limite_credito = 0, validar_endereco_cliente = 1,
       exterior_mascara_pessoa_jurid = NULL, exterior_mascara_pessoa_fisica = NULL,
       nomenclatura_registro_exterior = 'RUC', exterior_nomenclatura_fisica = 'CI';

INSERT INTO vorna_fin.cidade (id_cidade, codigo, descricao, uf, codigo_municipio_ibge) VALUES
  (1, 1, 'Cuiabá', 'MT', 5103403), (2, 2, 'Rondonópolis', 'MT', 5107602), (3, 3, 'Campo Grande', 'MS', 5002704),
  (4, 4, 'Goiânia', 'GO', 5208707), (5, 5, 'Jaciara', 'MT', 5104807), (6, 6, 'Brasília', 'DF', 5300108);
SELECT setval('vorna_fin.sq_cidade', 6);
INSERT INTO vorna_fin.cep (cep, logradouro, codigo_cidade, bairro) VALUES
  ('78005-100', 'Rua Barão de Melgaço', 1, 'Centro'), ('78010-900', 'Rua Vereador João Barbosa Caramuru', 1, 'Bandeirantes'),
  ('78740-100', 'Av. dos Pioneiros', 2, 'Vila Aurora'), ('79002-010', 'Rua 14 de Julho', 3, 'Centro'),
  ('74003-010', 'Av. Goiás', 4, 'Setor Central'), ('78820-000', 'Zona Rural', 5, 'Zona Rural'),
  ('70048-900', 'Esplanada dos Ministérios', 6, 'Zona Cívico-Administrativa'), ('70092-900', 'SBS Quadra 4', 6, 'Asa Sul'),
  ('78099-999', 'Rua sem cidade cadastrada', 99, NULL);

INSERT INTO vorna_ven.entidade (id_entidade, codigo_entidade, tipo_entidade, cpf_cnpj, nome, fantasia,
  endereco, numero, bairro, cidade, uf, cep, id_pais, rg_inscricao, numero_rg, fone, ativa) VALUES
  (1001, 1001, 'J', '00.001.001/0001-50', 'Cliente Demonstração 1001 Ltda', 'Cliente 1001', 'Av. dos Pioneiros', '201', 'Vila Aurora', 'Rondonópolis', 'MT', '78740-100', 1, 'ISENTO', NULL, '6533211001', 1),
  (1002, 1002, 'F', '100.207.014-70', 'Cliente Pessoa 1002', NULL, 'Rua 14 de Julho', '202', 'Centro', 'Campo Grande', 'MS', '79002-010', 1, 'ISENTO', '1002123-SSP', '6533211002', 1),
  (1003, 1003, 'E', '1003', 'Cliente Exterior 1003 S.A.', NULL, 'Av. Mariscal López', '1200', 'Centro', 'Assunção', NULL, '00000-000', 2, 'ISENTO', NULL, '6533211003', 0),
  (1004, 1004, 'J', '00.001.004/0001-94', 'Agente Demonstração 1004 Ltda', 'Agente 1004', 'Rua Barão de Melgaço', '204', 'Centro', 'Cuiabá', 'MT', '78005-100', 1, 'ISENTO', NULL, '6533211004', 1),
  (1005, 1005, 'F', '100.507.035-01', 'Agente Pessoa 1005', NULL, 'Av. dos Pioneiros', '205', 'Vila Aurora', 'Rondonópolis', 'MT', '78740-100', 1, 'ISENTO', '1005123-SSP', '6533211005', 0),
  (1006, 1006, 'E', '1006', 'Agente Exterior 1006 S.A.', NULL, 'Av. Mariscal López', '1200', 'Centro', 'Assunção', NULL, '00000-000', 2, 'ISENTO', NULL, '6533211006', 1),
  (1007, 1007, 'J', '00.001.007/0001-28', 'Fornecedor Demonstração 1007 Ltda', 'Fornecedor 1007', 'Av. Goiás', '207', 'Setor Central', 'Goiânia', 'GO', '74003-010', 1, 'ISENTO', NULL, '6533211007', 1),
  (1008, 1008, 'F', '100.807.056-42', 'Fornecedor Pessoa 1008', NULL, 'Rua Barão de Melgaço', '208', 'Centro', 'Cuiabá', 'MT', '78005-100', 1, 'ISENTO', '1008123-SSP', '6533211008', 1),
  (1009, 1009, 'E', '1009', 'Fornecedor Exterior 1009 S.A.', NULL, 'Av. Mariscal López', '1200', 'Centro', 'Assunção', NULL, '00000-000', 2, 'ISENTO', NULL, '6533211009', 0),
  (1010, 1010, 'J', '00.001.010/0001-41', 'Transportadora Demonstração 1010 Ltda', 'Transportadora 1010', 'Rua 14 de Julho', '210', 'Centro', 'Campo Grande', 'MS', '79002-010', 1, 'ISENTO', NULL, '6533211010', 1),
  (1011, 1011, 'F', '101.107.077-45', 'Transportadora Pessoa 1011', NULL, 'Av. Goiás', '211', 'Setor Central', 'Goiânia', 'GO', '74003-010', 1, 'ISENTO', '1011123-SSP', '6533211011', 0),
  (1012, 1012, 'E', '1012', 'Transportadora Exterior 1012 S.A.', NULL, 'Av. Mariscal López', '1200', 'Centro', 'Assunção', NULL, '00000-000', 2, 'ISENTO', NULL, '6533211012', 1),
  (1013, 1013, 'J', '00.001.013/0001-85', 'Pecuarista Demonstração 1013 Ltda', 'Pecuarista 1013', 'Av. dos Pioneiros', '213', 'Vila Aurora', 'Rondonópolis', 'MT', '78740-100', 1, 'ISENTO', NULL, '6533211013', 1),
  (1014, 1014, 'F', '101.407.098-86', 'Pecuarista Pessoa 1014', NULL, 'Rua 14 de Julho', '214', 'Centro', 'Campo Grande', 'MS', '79002-010', 1, 'ISENTO', '1014123-SSP', '6533211014', 0),
  (1015, 1015, 'E', '1015', 'Pecuarista Exterior 1015 S.A.', NULL, 'Av. Mariscal López', '1200', 'Centro', 'Assunção', NULL, '00000-000', 2, 'ISENTO', NULL, '6533211015', 1),
  (1016, 1016, 'J', '00.001.016/0001-19', 'Assessor Demonstração 1016 Ltda', 'Assessor 1016', 'Rua Barão de Melgaço', '216', 'Centro', 'Cuiabá', 'MT', '78005-100', 1, 'ISENTO', NULL, '6533211016', 1),
  (1017, 1017, 'F', '101.707.119-51', 'Assessor Pessoa 1017', NULL, 'Av. dos Pioneiros', '217', 'Vila Aurora', 'Rondonópolis', 'MT', '78740-100', 1, 'ISENTO', '1017123-SSP', '6533211017', 0),
  (1018, 1018, 'E', '1018', 'Assessor Exterior 1018 S.A.', NULL, 'Av. Mariscal López', '1200', 'Centro', 'Assunção', NULL, '00000-000', 2, 'ISENTO', NULL, '6533211018', 1),
  (1019, 1019, 'J', '00.001.019/0001-52', 'Funcionário Demonstração 1019 Ltda', 'Funcionário 1019', 'Av. Goiás', '219', 'Setor Central', 'Goiânia', 'GO', '74003-010', 1, 'ISENTO', NULL, '6533211019', 1),
  (1020, 1020, 'F', '102.007.140-07', 'Funcionário Pessoa 1020', NULL, 'Rua Barão de Melgaço', '220', 'Centro', 'Cuiabá', 'MT', '78005-100', 1, 'ISENTO', '1020123-SSP', '6533211020', 1),
  (1021, 1021, 'E', '1021', 'Funcionário Exterior 1021 S.A.', NULL, 'Av. Mariscal López', '1200', 'Centro', 'Assunção', NULL, '00000-000', 2, 'ISENTO', NULL, '6533211021', 0),
  (1022, 1022, 'J', '00.001.022/0001-76', 'Cooperado Demonstração 1022 Ltda', 'Cooperado 1022', 'Rua 14 de Julho', '222', 'Centro', 'Campo Grande', 'MS', '79002-010', 1, 'ISENTO', NULL, '6533211022', 1),
  (1023, 1023, 'F', '102.307.161-48', 'Cooperado Pessoa 1023', NULL, 'Av. Goiás', '223', 'Setor Central', 'Goiânia', 'GO', '74003-010', 1, 'ISENTO', '1023123-SSP', '6533211023', 0),
  (1024, 1024, 'E', '1024', 'Cooperado Exterior 1024 S.A.', NULL, 'Av. Mariscal López', '1200', 'Centro', 'Assunção', NULL, '00000-000', 2, 'ISENTO', NULL, '6533211024', 1),
  (1025, 1025, 'J', '00.001.025/0001-00', 'Terceiro Demonstração 1025 Ltda', 'Terceiro 1025', 'Av. dos Pioneiros', '225', 'Vila Aurora', 'Rondonópolis', 'MT', '78740-100', 1, 'ISENTO', NULL, '6533211025', 1),
  (1026, 1026, 'F', '102.607.182-89', 'Terceiro Pessoa 1026', NULL, 'Rua 14 de Julho', '226', 'Centro', 'Campo Grande', 'MS', '79002-010', 1, 'ISENTO', '1026123-SSP', '6533211026', 1),
  (1027, 1027, 'E', '1027', 'Terceiro Exterior 1027 S.A.', NULL, 'Av. Mariscal López', '1200', 'Centro', 'Assunção', NULL, '00000-000', 2, 'ISENTO', NULL, '6533211027', 0);
UPDATE vorna_ven.entidade SET data_cadastro = DATE '2026-11-02', usuario = 'OPERADOR', aprovacao = 'S' WHERE id_entidade > 1000;
SELECT setval('vorna_ven.sq_entidade', 2000);

INSERT INTO vorna_ven.relacionamento_entidade (id_relacionamento_entidade, id_entidade, id_tipo_entidade)
SELECT nextval('vorna_ven.sq_relacionamento_entidade'), e.id, t.id_tipo_entidade
  FROM (VALUES
    (1001, 1), (1002, 1), (1003, 1), (1004, 2), (1005, 2), (1006, 2), (1007, 3), (1008, 3), (1009, 3),
    (1010, 4), (1011, 4), (1012, 4), (1013, 5), (1014, 5), (1015, 5), (1016, 6), (1017, 6), (1018, 6),
    (1019, 7), (1020, 7), (1021, 7), (1022, 9), (1023, 9), (1024, 9), (1025, 10), (1026, 10), (1027, 10)) AS e (id, codigo)
  JOIN vorna_ven.tipo_entidade t ON t.codigo_tipo_entidade = e.codigo;

-- The kind rows, with the entity's data copied in as the entity screen keeps them.
INSERT INTO vorna_fin.cliente (codigo_cliente, id_entidade, tipo_pessoa, cgc, inscricao_estadual, razao_social, cep,
  endereco, numero, bairro, cidade, uf, origem, data_cadastro)
SELECT e.codigo_entidade, e.id_entidade, e.tipo_entidade, e.cpf_cnpj, e.rg_inscricao, e.nome, e.cep, e.endereco, e.numero,
       e.bairro, e.cidade, e.uf, 'C', TIMESTAMP '2026-11-02 10:00:00'
  FROM vorna_ven.entidade e WHERE e.id_entidade BETWEEN 1001 AND 1003;
INSERT INTO vorna_fin.representante (codigo_representante, id_entidade, tipo_pessoa, cgc_cpf, inscricao_estadual_rg,
  razao_social, cep, endereco, numero, bairro, cidade, uf)
SELECT e.codigo_entidade, e.id_entidade, e.tipo_entidade, e.cpf_cnpj, e.rg_inscricao, e.nome, e.cep, e.endereco, e.numero,
       e.bairro, e.cidade, e.uf
  FROM vorna_ven.entidade e WHERE e.id_entidade BETWEEN 1004 AND 1006;
INSERT INTO vorna_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, tipo_pessoa, cgc, inscricao_estadual,
  endereco, numero, bairro, cidade, cep, uf)
SELECT e.codigo_entidade, e.id_entidade, e.nome, e.tipo_entidade, e.cpf_cnpj, e.rg_inscricao, e.endereco, e.numero,
       e.bairro, e.cidade, e.cep, e.uf
  FROM vorna_ven.entidade e WHERE e.id_entidade BETWEEN 1007 AND 1009;
INSERT INTO vorna_ven.transportadora (sequencial_transportadora, id_entidade, razao_social, endereco, numero, bairro,
  cidade, cep, uf, cgc, inscricao_estadual, telefone)
SELECT e.codigo_entidade, e.id_entidade, e.nome, e.endereco, e.numero, e.bairro, e.cidade, e.cep, e.uf, e.cpf_cnpj,
       e.rg_inscricao, e.fone
  FROM vorna_ven.entidade e WHERE e.id_entidade BETWEEN 1010 AND 1012;
INSERT INTO vorna_pec.pecuarista (id_pecuarista, id_entidade, cpf_cnpj)
SELECT e.id_entidade, e.id_entidade, e.cpf_cnpj FROM vorna_ven.entidade e WHERE e.id_entidade BETWEEN 1013 AND 1015;
INSERT INTO vorna_pec.assessor_pecuario (id_assessor_pecuario, id_entidade, id_tipo_comissao)
SELECT e.id_entidade, e.id_entidade, NULL FROM vorna_ven.entidade e WHERE e.id_entidade BETWEEN 1016 AND 1018;
INSERT INTO vorna_rh.funcionario (codigo_funcionario, nome, id_entidade, tipo, data_nascimento, situacao, data_demissao)
SELECT e.id_entidade, e.nome, e.id_entidade, 'PR', DATE '1985-04-12', CASE WHEN e.ativa = 0 THEN 'D' ELSE 'A' END,
       CASE WHEN e.ativa = 0 THEN DATE '2026-06-30' END
  FROM vorna_ven.entidade e WHERE e.id_entidade BETWEEN 1019 AND 1021;
INSERT INTO vorna_coop.cooperado (id_cooperado, id_entidade)
SELECT e.id_entidade, e.id_entidade FROM vorna_ven.entidade e WHERE e.id_entidade BETWEEN 1022 AND 1024;
INSERT INTO vorna_rh.funcionario (codigo_funcionario, nome, id_entidade, tipo, data_nascimento, situacao)
SELECT e.id_entidade, e.nome, e.id_entidade, 'TR', DATE '1979-09-03', 'A'
  FROM vorna_ven.entidade e WHERE e.id_entidade BETWEEN 1025 AND 1027;

-- An entity of no kind yet (listed whatever the kind filter).
INSERT INTO vorna_ven.entidade (id_entidade, codigo_entidade, tipo_entidade, cpf_cnpj, nome, endereco, numero, bairro,
  cidade, uf, cep, id_pais, rg_inscricao, fone, ativa, data_cadastro, usuario, aprovacao) VALUES
  (1030, 1030, 'J', '60.370.125/0001-35', 'Sem Tipo Comércio de Couros Ltda', 'Rua Barão de Melgaço', '77', 'Centro',
   'Cuiabá', 'MT', '78005-100', 1, 'ISENTO', '6533210077', 1, DATE '2026-12-01', 'OPERADOR', 'S'),
  (1031, 1031, 'J', '12.ABC.345/01DE-35', 'Nova Era Alimentos S.A.', 'Av. Goiás', '900', 'Setor Central',
   'Goiânia', 'GO', '74003-010', 1, 'ISENTO', '6232120900', 1, DATE '2026-12-01', 'OPERADOR', 'S');

-- Contacts.
INSERT INTO vorna_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES
  (nextval('vorna_ven.sq_entidade_email'), 1001, 'FA', 'faturamento@cliente1001.com.br'),
  (nextval('vorna_ven.sq_entidade_email'), 1001, 'FI', 'financeiro@cliente1001.com.br'),
  (nextval('vorna_ven.sq_entidade_email'), 1007, 'CP', 'vendas@fornecedor1007.com.br');
INSERT INTO vorna_ven.telefone_entidade (id_telefone_entidade, id_entidade, tipo_telefone, ddi, ddd, numero_telefone) VALUES
  (nextval('vorna_ven.sq_telefone_entidade'), 1001, 'PR', 55, 65, 33211001),
  (nextval('vorna_ven.sq_telefone_entidade'), 1001, 'CE', 55, 65, 999871001),
  (nextval('vorna_ven.sq_telefone_entidade'), 1007, 'CO', 55, 66, 34221007);

-- Rights: the demo operator keeps every kind and may change CPF/CNPJ; João
-- keeps only clients.
INSERT INTO vorna_ven.setup_entidade (id_setup_entidade, username) VALUES (1, 'OPERADOR'), (2, 'JFERRAZ');
SELECT setval('vorna_ven.sq_setup_entidade', 2);
INSERT INTO vorna_ven.item_setup_entidade (id_setup_entidade, id_tipo_entidade, permissao_cadastro, permissao_full, altera_cpf_cnpj)
SELECT 1, id_tipo_entidade, 1, 1, 1 FROM vorna_ven.tipo_entidade;
INSERT INTO vorna_ven.item_setup_entidade (id_setup_entidade, id_tipo_entidade, permissao_cadastro, permissao_full, altera_cpf_cnpj)
SELECT 2, id_tipo_entidade, 1, 0, 0 FROM vorna_ven.tipo_entidade WHERE codigo_tipo_entidade = 1;
UPDATE vorna_rh.funcionario
   SET permite_efetivar_pre_cad_entid = 1, permite_bloquear_entidade = 1, permite_desbloquear_entidade = 1,
       permite_incluir_agente = 1
 WHERE username = 'OPERADOR';

-- Client pre-registrations of two users.
INSERT INTO vorna_ven.entidade_pre_cadastro (id_entidade_pre_cadastro, razao_social, fantasia, endereco, endereco_numero,
  endereco_bairro, cidade, cep, uf, id_pais, tipo_entidade, cpf_cnpj, rg_inscricao, fone, data_cadastro, situacao,
  usuario_criacao) VALUES
  (1, 'Mercado Bom Preço Ltda', 'Bom Preço', 'Rua Barão de Melgaço', '410', 'Centro', 'Cuiabá', '78005-100', 'MT', 1,
   'J', '45821094000106', 'ISENTO', '6533224410', TIMESTAMP '2026-12-20 09:30:00', 'P', 'OPERADOR'),
  (2, 'Açougue D''Oeste Ltda', 'D''Oeste', 'Av. dos Pioneiros', '88', 'Vila Aurora', 'Rondonópolis', '78740-100', 'MT', 1,
   'J', '77123456000173', 'ISENTO', '6634210088', TIMESTAMP '2026-12-21 14:10:00', 'P', 'JFERRAZ'),
  (3, 'Paulo Henrique Salles', NULL, 'Rua 14 de Julho', '1500', 'Centro', 'Campo Grande', '79002-010', 'MS', 1,
   'F', '52998224725', 'ISENTO', '6730421500', TIMESTAMP '2026-12-22 16:45:00', 'P', 'JFERRAZ');
SELECT setval('vorna_ven.sq_entidade_pre_cadastro', 3);

-- Units of measure.
INSERT INTO vorna_mat.unidade_medida (codigo_unidade_medida, descricao, fator, unidade_medida_cte) VALUES
  ('KG', 'QUILOGRAMA', 'D', '01'), ('UN', 'UNIDADE', 'I', '03'), ('CX', 'CAIXA', 'I', NULL), ('L', 'LITRO', 'D', '04');

-- The remittance demo's suppliers are entities of the same codes.
INSERT INTO vorna_ven.entidade (id_entidade, codigo_entidade, tipo_entidade, cpf_cnpj, nome, fantasia, endereco, numero,
  bairro, cidade, uf, cep, id_pais, rg_inscricao, ativa, data_cadastro, usuario, aprovacao)
SELECT f.codigo_fornecedor, f.codigo_fornecedor, f.tipo_pessoa, f.cgc, f.razao_social, f.nome_fantasia, f.endereco, f.numero,
       f.bairro, f.cidade, f.uf, f.cep, 1, coalesce(f.inscricao_estadual, 'ISENTO'), 1, DATE '2026-10-01', 'OPERADOR', 'S'
  FROM vorna_mat.fornecedor f WHERE f.codigo_fornecedor BETWEEN 501 AND 506;
UPDATE vorna_mat.fornecedor SET id_entidade = codigo_fornecedor WHERE codigo_fornecedor BETWEEN 501 AND 506;
INSERT INTO vorna_ven.relacionamento_entidade (id_relacionamento_entidade, id_entidade, id_tipo_entidade)
SELECT nextval('vorna_ven.sq_relacionamento_entidade'), f.codigo_fornecedor, t.id_tipo_entidade
  FROM vorna_mat.fornecedor f JOIN vorna_ven.tipo_entidade t ON t.codigo_tipo_entidade = 3
 WHERE f.codigo_fornecedor BETWEEN 501 AND 506;
