-- Demo rows of the client record: the registers a client row points at,
-- a network (client 1001 is the head office of 1040 and 1041), an active
-- foreign client (1042) and one of another origin (1043) beside the person
-- 1002 and the inactive foreign 1003; credit limits 1500 and 0 with a
-- pending request; owners, an attachment, delivery places with and without
-- coordinates, and block history. Entity 1030 is not yet a client.
INSERT INTO vorna_fin.situacao_cliente (sequencial_situacao_cliente, codigo_situacao, descricao) VALUES
  (1, 1, 'ATIVO'), (2, 2, 'EM ANÁLISE'), (3, 3, 'SUSPENSO');
INSERT INTO vorna_fin.regiao_venda (sequencial_regiao_venda, descricao, nome) VALUES
  (1, 'Mato Grosso Sul', 'MATO GROSSO SUL'), (2, 'Centro-Oeste', 'CENTRO-OESTE')
  ON CONFLICT (sequencial_regiao_venda) DO UPDATE SET nome = EXCLUDED.nome;
INSERT INTO vorna_ven.setor_entrega (id_setor_entrega, codigo_setor_entrega, descricao) VALUES
  (1, 10, 'SETOR NORTE'), (2, 20, 'SETOR SUL');
INSERT INTO vorna_fin.cidade_regiao (id_cidade_regiao, id_cidade, sequencial_regiao_venda, km_rota) VALUES
  (1, 2, 1, 12.5), (2, 1, 1, 210);
INSERT INTO vorna_fin.tipo_cadastro (id_tipo_cadastro, codigo, descricao, proprietario, agente_venda) VALUES
  (1, 1, 'VAREJO', 0, 0), (2, 2, 'ATACADO COM SÓCIOS', 1, 1), (3, 3, 'INSTITUCIONAL', 0, 0);
INSERT INTO vorna_fin.tipo_cadastro_usuario (id_tipo_cadastro, usuario) VALUES (1, 'OPERADOR'), (2, 'OPERADOR');
INSERT INTO vorna_fin.tipo_cliente (sequencial_tipo_cliente, codigo_tipo_cliente, descricao) VALUES
  (1, 1, 'SUPERMERCADO'), (2, 14, 'ÓRGÃO PÚBLICO');
INSERT INTO vorna_fin.tipo_analise_credito (id_tipo_analise_credito, descricao) VALUES
  (1, 'INTERNA'), (2, 'BIRÔ DE CRÉDITO');
INSERT INTO vorna_ven.parametros (codigo_empresa, ativar_controle_anali_credito, obrig_inf_adic_pre_cadastro,
  tabela_preco_descentralizada, obriga_inf_horario_recebimento) VALUES (1, 1, 0, 0, 0), (2, 0, 0, 0, 0);
INSERT INTO vorna_ven.permissao_analise_credito (codigo_empresa, usuario, solicitar_credito) VALUES (1, 'OPERADOR', 1);
UPDATE vorna_fin.parametros SET percentual_mora_diaria = 0.0333 WHERE codigo_empresa = 1;
UPDATE vorna_rh.funcionario SET alterar_regiao_venda = 1 WHERE upper(username) = 'OPERADOR';
UPDATE vorna_ven.item_setup_entidade i SET altera_cnpj_matriz = 1
  FROM vorna_ven.setup_entidade s WHERE s.id_setup_entidade = i.id_setup_entidade AND upper(s.username) = 'OPERADOR'
   AND i.id_tipo_entidade = (SELECT id_tipo_entidade FROM vorna_ven.tipo_entidade WHERE codigo_tipo_entidade = 1);

-- The network's branches, a foreign client and one kept by another system.
INSERT INTO vorna_ven.entidade (id_entidade, codigo_entidade, tipo_entidade, cpf_cnpj, nome, fantasia, endereco, numero,
  bairro, cidade, uf, cep, id_pais, rg_inscricao, fone, ativa, data_cadastro, usuario, aprovacao) VALUES
  (1040, 1040, 'J', '00.001.001/0002-31', 'Cliente Demonstração 1001 Ltda - Filial Cuiabá', 'Cliente 1001 Cuiabá',
   'Rua Barão de Melgaço', '400', 'Centro', 'Cuiabá', 'MT', '78005-100', 1, 'ISENTO', '6533211040', 1,
   DATE '2026-11-10', 'OPERADOR', 'S'),
  (1041, 1041, 'J', '00.001.001/0003-12', 'Cliente Demonstração 1001 Ltda - Filial Goiânia', 'Cliente 1001 Goiânia',
   'Av. Goiás', '1500', 'Setor Central', 'Goiânia', 'GO', '74003-010', 1, 'ISENTO', '6232121041', 1,
   DATE '2026-11-10', 'OPERADOR', 'S'),
  (1042, 1042, 'E', '1042', 'Importadora Andina S.A.', NULL, 'Av. Mariscal López', '3000', 'Centro', 'Assunção', NULL,
   '00000-000', 2, 'ISENTO', '595211042', 1, DATE '2026-11-12', 'OPERADOR', 'S'),
  (1043, 1043, 'J', '00.001.043/0001-91', 'Atacado Integrado Ltda', 'Atacado Integrado', 'Av. dos Pioneiros', '800',
   'Vila Aurora', 'Rondonópolis', 'MT', '78740-100', 1, 'ISENTO', '6533211043', 1, DATE '2026-11-12', 'OPERADOR', 'S');
INSERT INTO vorna_ven.relacionamento_entidade (id_relacionamento_entidade, id_entidade, id_tipo_entidade)
SELECT nextval('vorna_ven.sq_relacionamento_entidade'), e.id, t.id_tipo_entidade
  FROM (VALUES (1040), (1041), (1042), (1043)) AS e (id)
  JOIN vorna_ven.tipo_entidade t ON t.codigo_tipo_entidade = 1;
INSERT INTO vorna_fin.cliente (codigo_cliente, id_entidade, tipo_pessoa, cgc, inscricao_estadual, razao_social,
  nome_fantazia, cep, endereco, numero, bairro, cidade, uf, fone, origem, data_cadastro)
SELECT e.codigo_entidade, e.id_entidade, e.tipo_entidade, e.cpf_cnpj, e.rg_inscricao, e.nome, e.fantasia, e.cep,
       e.endereco, e.numero, e.bairro, e.cidade, e.uf, e.fone, CASE WHEN e.id_entidade = 1043 THEN 'I' ELSE 'C' END,
       TIMESTAMP '2026-11-12 09:00:00'
  FROM vorna_ven.entidade e WHERE e.id_entidade BETWEEN 1040 AND 1043;

-- Registration data, billing address and credit of the demo clients.
UPDATE vorna_fin.cliente c
   SET sequencial_situacao_cliente = 1, sequencial_regiao_venda = 1, especie_pagamento = 'CO', tipo_troca = 'CH',
       endereco_cobranca = c.endereco, numero_cobranca = c.numero, bairro_cobranca = c.bairro,
       cep_cobranca = c.cep, cidade_cobranca = c.cidade, uf_cobranca = c.uf, cnpj_cobranca = c.cgc,
       bloqueio_automatico = 1, status_compra = 1, forma_analise_credito = 1
 WHERE c.codigo_cliente IN (1001, 1002, 1003, 1040, 1041, 1042, 1043);
UPDATE vorna_fin.cliente SET cgc_matriz = '00.001.001/0001-50', id_tipo_cadastro = 2, sequencial_tipo_cliente = 1,
       limite_credito = 1500, latitude = '-16.4673', longitude = '-54.6372', latitude_cobranca = '-16.4673',
       longitude_cobranca = '-54.6372', observacao = 'Cliente matriz da rede; entrega pela doca 2.'
 WHERE codigo_cliente = 1001;
UPDATE vorna_fin.cliente SET cgc_matriz = '00.001.001/0001-50', id_tipo_cadastro = 1 WHERE codigo_cliente IN (1040, 1041);
UPDATE vorna_fin.cliente SET limite_credito = 0, id_tipo_cadastro = 1 WHERE codigo_cliente = 1002;
UPDATE vorna_fin.cliente SET id_tipo_cadastro = 3, cep_cobranca = NULL WHERE codigo_cliente IN (1003, 1042);
INSERT INTO vorna_fin.limite_solicitacao (id_limite_solicitacao, codigo_cliente, data, usuario, valor_solicitado,
  situacao, motivo, origem) VALUES
  (1, 1001, TIMESTAMP '2026-11-02 10:05:00', 'OPERADOR', 1500, 'A', 'LIMITE DE CRÉDITO INICIAL', 'EN'),
  (2, 1002, TIMESTAMP '2026-12-20 14:30:00', 'OPERADOR', 800, 'P', 'LIMITE DE CRÉDITO INICIAL', 'EN');
UPDATE vorna_fin.cliente SET id_limite_solicitacao = 1 WHERE codigo_cliente = 1001;
UPDATE vorna_fin.cliente SET id_limite_solicitacao = 2 WHERE codigo_cliente = 1002;

INSERT INTO vorna_fin.cliente_proprietario (id_cliente_proprietario, codigo_cliente, nome, cpf, percentual, data_entrada) VALUES
  (1, 1001, 'MARCOS ANTONIO PEREIRA', '12345678909', 60, DATE '2015-03-02'),
  (2, 1001, 'HELENA PEREIRA', '98765432100', 40, DATE '2015-03-02');
INSERT INTO vorna_fin.anexo_cliente (id_anexo, codigo_cliente, data, usuario, nome_anexo, anexo, observacao) VALUES
  (1, 1001, TIMESTAMP '2026-11-03 08:30:00', 'OPERADOR', 'contrato_social.txt',
   convert_to('Contrato social da Cliente Demonstração 1001 Ltda (cópia de demonstração).', 'UTF8'),
   'Contrato social');
INSERT INTO vorna_fin.local_entrega (sequencial_local_entrega, codigo_cliente, codigo_local, codigo_cidade, uf, endereco,
  numero, bairro, cidade, cep, telefone, cnpj_cobranca, razao_social, latitude, longitude, ponto_referencia) VALUES
  (1, 1001, '1', 2, 'MT', 'AV. DOS PIONEIROS', '201', 'VILA AURORA', 'Rondonópolis', '78740-100', '6533211001',
   '00.001.001/0001-50', 'CLIENTE DEMONSTRAÇÃO 1001 LTDA', '-16.4673', '-54.6372', 'DOCA 2'),
  (2, 1001, '2', 1, 'MT', 'RUA BARÃO DE MELGAÇO', '400', 'CENTRO', 'Cuiabá', '78005-100', '6533211040',
   '00.001.001/0002-31', 'CLIENTE DEMONSTRAÇÃO 1001 LTDA', NULL, NULL, NULL);
INSERT INTO vorna_fin.historico_bloqueio_cliente (id_historico_bloqueio, data, motivo, tipo, codigo_cliente, usuario) VALUES
  (nextval('vorna_fin.sq_historico_bloqueio_cliente'), TIMESTAMP '2026-11-20 09:00:00', 'TÍTULO VENCIDO HÁ 30 DIAS', 'B', 1002, 'OPERADOR'),
  (nextval('vorna_fin.sq_historico_bloqueio_cliente'), TIMESTAMP '2026-11-24 16:10:00', 'PAGAMENTO CONFIRMADO', 'D', 1002, 'OPERADOR');
-- Client 1001's type asks for an owner and a sales agent: it has both.
INSERT INTO vorna_fin.cliente_representante (id_cliente_representante, codigo_cliente, codigo_representante)
VALUES (1, 1001, 1004);
