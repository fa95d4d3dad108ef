-- The carrier record's demo rows: the firm 1010 issues CT-e and MDF-e with
-- series per company and is subcontracted by freight letter; the person 1070
-- by manual CIOT; the foreign carrier 1012 by automatic CIOT with a freight
-- card; the inactive person 1011 by current account. Freight methods with and
-- without a debit commission that generates a title, payable commitments,
-- carrier e-mail templates (process 3), insurers, policies, certificates,
-- and the freight-card service in the integration registry (its address
-- reaches no service). The operator may change insurance data, JFERRAZ may not.
UPDATE vorna.config_vorna
   SET cte_valida_cad_subcontratado = 1, cte_codigo_empenho_cf = 3202, cte_codigo_empenho_ciot = 3203,
       cte_empresa_titulo_cf = 1, cte_especie_titulo_cf = 9201, cte_empresa_titulo_ciot = 1,
       cte_especie_titulo_ciot = 9202;
UPDATE vorna_rh.funcionario SET permite_alterar_dados_seguro = 1 WHERE username = 'OPERADOR';
UPDATE vorna_rh.funcionario SET permite_alterar_dados_seguro = 0 WHERE username = 'JFERRAZ';

INSERT INTO vorna.processo_notificacao (id_processo_notificacao, descricao, remetente_default) VALUES
  (3, 'Transportadoras', 'logistica@serraazul.com.br');
INSERT INTO vorna.auto_texto (id_auto_texto, id_processo_notificacao, nome, assunto, mensagem) VALUES
  (9301, 3, 'Carga liberada', 'Carga liberada - <NOME>', E'Prezado(a) <NOME>,\r\n\r\nA carga está liberada para coleta.'),
  (9302, 3, 'Agendamento de coleta', 'Agendamento - <NOME>', E'Prezado(a) <NOME>,\r\n\r\nSegue o agendamento da coleta.');

INSERT INTO vorna_fin.especie_comissao (id_especie_comissao, descricao, operacao, gerar_titulo) VALUES
  (9101, 'Frete a pagar', 'D', 1), (9102, 'Frete sem título', 'D', 0);
INSERT INTO vorna_ven.calculo_frete (id_calculo_frete, descricao, sequencial_especie_comissao) VALUES
  (9001, 'Frete por quilo', 9101), (9002, 'Frete por viagem', 9102), (9003, 'Transbordo por quilo', 9101);
INSERT INTO vorna_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES
  (9201, 'CF', 'Carta Frete'), (9202, 'CIOT', 'CIOT');
INSERT INTO vorna_mat.natureza_operacao (codigo_natureza_operacao, descricao, operacao) VALUES
  (1.352, 'Aquisição de serviço de transporte - dentro do estado', 'E'),
  (2.352, 'Aquisição de serviço de transporte - fora do estado', 'E');
INSERT INTO vorna_fis.situacao_tributaria_pis_cofins (codigo_situacao_pis_cofins, descricao, operacao) VALUES
  ('01', 'Operação tributável com alíquota básica', 'S'), ('06', 'Operação tributável a alíquota zero', 'S'),
  ('50', 'Operação com direito a crédito', 'E');
INSERT INTO vorna_ven.categoria_pedido (sequencial_categoria_pedido, descricao, ativa, manifesto_eletronico) VALUES
  (9001, 'Venda com MDF-e', 1, 1);
-- the payable commitments of subcontracting: last-level accounts of a paying group
INSERT INTO vorna_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, codigo_conta_pai, ativa) VALUES
  (9480, 1, '3202', 'Fretes subcontratados - carta frete', NULL, 1),
  (9481, 1, '3203', 'Fretes subcontratados - CIOT', NULL, 1);
INSERT INTO vorna_ger.grupo_empenho (id_grupo_empenho, descricao, tipo) VALUES (9001, 'Fretes subcontratados', 'R');
INSERT INTO vorna_ger.empenho (codigo_empenho, descricao, id_grupo_empenho, ativo, tipo_empenho_financeiro) VALUES
  (3202, 'Fretes - carta frete', 9001, 1, 1), (3203, 'Fretes - CIOT', 9001, 1, 1);
INSERT INTO vorna_fis.seguradora (id_seguradora, nome) VALUES (9001, 'Seguradora Cerrado Cargas'), (9002, 'Rodovia Seguros');

-- a carrier person, active
INSERT INTO vorna_ven.entidade (id_entidade, codigo_entidade, tipo_entidade, cpf_cnpj, nome, endereco, numero,
  complemento_endereco, bairro, cidade, uf, cep, id_pais, rg_inscricao, numero_rg, fone, celular, data_nascimento,
  ativa, data_cadastro, usuario, aprovacao) VALUES
  (1070, 1070, 'F', '104.007.203-88', 'Transportador Autônomo 1070', 'Rua Barão de Melgaço', '330', 'Casa', 'Centro',
   'Cuiabá', 'MT', '78005-100', 1, 'ISENTO', '1040123-SSP', '(65) 3321-1070', '(65) 99871-1070', DATE '1978-08-21',
   1, DATE '2026-11-02', 'OPERADOR', 'S');
INSERT INTO vorna_ven.relacionamento_entidade (id_relacionamento_entidade, id_entidade, id_tipo_entidade)
SELECT nextval('vorna_ven.sq_relacionamento_entidade'), 1070, id_tipo_entidade
  FROM vorna_ven.tipo_entidade WHERE codigo_tipo_entidade = 4;
INSERT INTO vorna_ven.transportadora (sequencial_transportadora, id_entidade, razao_social, endereco, numero, bairro,
  cidade, cep, uf, cgc, inscricao_estadual, telefone)
SELECT e.codigo_entidade, e.id_entidade, e.nome, e.endereco, e.numero, e.bairro, e.cidade, e.cep, e.uf, e.cpf_cnpj,
       e.rg_inscricao, e.fone
  FROM vorna_ven.entidade e WHERE e.id_entidade = 1070;
INSERT INTO vorna_rh.funcionario (codigo_funcionario, nome, id_entidade, tipo, situacao, uf_emissao_rg, data_emissao_rg, sexo)
  VALUES (1070, 'Transportador Autônomo 1070', 1070, 'TR', 'A', 'MT', DATE '1996-04-10', 'M');

UPDATE vorna_ven.transportadora
   SET placa_veiculo = 'QBA1C23', uf_placa = 'MS', capacidade_carga = 27000, capacidade_m3 = 90,
       id_entidade_gerente = 1070, id_calculo_frete_compra = 9001, gera_ctrc = 1, especie = 'CTE', serie = '1',
       sequencial_categoria_entrada = 1, natureza_operacao_de = 1.352, natureza_operacao_fe = 2.352,
       descontar_taxa_monitoramento = 1, taxa_monitoramento = 35.90, forma_desconto = 'R', tipo_comestivel = 1,
       enviar_email_transportadora = 1, id_auto_texto = 9301,
       subcontratado = 1, tipo_subcontratacao = 'CF', empresa_local_pagar = 1, especie_titulo_pagar = 9201,
       codigo_empenho_pagar = 3202,
       gerar_conhecimento_transporte = 1, serie_transporte = '1', utiliza_serie_tran_fora_estado = 1,
       serie_transporte_fora_estado = '2', situacao_tributaria_pis_cofins = '01', aliquota_pis = 1.65,
       aliquota_cofins = 7.60, rntrc = '123', rntrc_data_validade = DATE '2027-06-30', rntrc_situacao = 'ATIVO',
       mdfe_gerar = 1, tipo_emitente = 1, sequencial_categoria_pedido = 9001, gera_mdfe_automatico = 1,
       tipo_transportador = 'ETC', utiliza_sistema_monitoramento = 1
 WHERE sequencial_transportadora = 1010;
UPDATE vorna_ven.transportadora
   SET placa_veiculo = 'ABC1234', uf_placa = 'MT', subcontratado = 1, tipo_subcontratacao = 'CC'
 WHERE sequencial_transportadora = 1011;
UPDATE vorna_ven.transportadora
   SET placa_veiculo = 'AAA 123', subcontratado = 1, tipo_subcontratacao = 'CA', empresa_local_pagar = 1,
       especie_titulo_pagar = 9202, codigo_empenho_pagar = 3203, rntrc = '4567', codigo_banco = 237,
       numero_cartao = '6036 0000 0000 1012', tipo_cartao = 1, numero_controle = 'C1012', portador_nome = 'MOTORISTA 1012',
       operadora_celular = 2, tipo_propriedade = 1, reside_desde = DATE '2019-05-01', portador_cpf = '111.444.777-35',
       portador_rg = '55.666.777-8', portador_data_nascimento = DATE '1982-03-14'
 WHERE sequencial_transportadora = 1012;
UPDATE vorna_ven.transportadora
   SET placa_veiculo = 'QBA2D34', uf_placa = 'MT', subcontratado = 1, tipo_subcontratacao = 'CI', empresa_local_pagar = 1,
       especie_titulo_pagar = 9202, codigo_empenho_pagar = 3203, rntrc = '1070', numero_cartao = '6036 0000 0000 1070',
       tipo_propriedade = 1, operadora_celular = 1, reside_desde = DATE '2015-02-01'
 WHERE sequencial_transportadora = 1070;

INSERT INTO vorna_ven.transportadora_cte (sequencial_transportadora_cte, sequencial_transportadora, codigo_empresa,
  serie_transporte, serie_transporte_fora_estado, serie_mdfe) VALUES
  (9001, 1010, 1, '1', '2', '1'), (9002, 1010, 2, '3', '4', NULL), (9003, 1010, 3, NULL, NULL, '5');
INSERT INTO vorna_ven.rateio_valor_frete_compra (id_rateio_valor_frete_compra, sequencial_transportadora, codigo_empresa,
  percentual1, especie1, percentual2, especie2) VALUES (9001, 1010, 1, 60, 1, 40, 9201);
INSERT INTO vorna_ven.transportadora_frete_venda (id_transportadora_frete_venda, sequencial_transportadora,
  codigo_empresa, id_calculo_frete, id_calculo_transbordo) VALUES (9001, 1010, 1, 9001, 9003), (9002, 1010, 2, 9002, NULL);
INSERT INTO vorna_ven.transportadora_seguro (id_transportadora_seguro, sequencial_transportadora, id_seguradora,
  nome_seguradora, numero_apolice, data_contrato, data_validade, valor_limite_apolice, valor_limite_fracionado,
  data_criacao, usuario_criacao) VALUES
  (9001, 1010, 9001, 'Seguradora Cerrado Cargas', 'AP-2026-001', DATE '2026-01-01', DATE '2026-12-31', 1500000.00,
   250000.00, TIMESTAMP '2026-01-02 09:00:00', 'OPERADOR'),
  (9002, 1010, 9002, 'Rodovia Seguros', 'RS-77881', DATE '2026-07-01', DATE '2027-06-30', 800000.00, 100000.00,
   TIMESTAMP '2026-07-01 10:30:00', 'OPERADOR');
INSERT INTO vorna_ven.transportadora_cnd (id_transportadora_cnd, sequencial_transportadora, numero, protocolo,
  data_validade) VALUES (9001, 1010, 'CND-2026-0911', 'PROT-55821', DATE '2027-01-20'),
  (9002, 1010, 'CND-2026-0420', 'PROT-41002', DATE '2026-10-20');

-- the freight-card service: an address on the loopback where nothing answers
INSERT INTO vorna_mat.integracao_api (id_integracao_api, nome, url, usuario) VALUES
  (9003, 'PAMCARD', 'https://127.0.0.1:9/sistemapamcard/services/WSTransacional', 'erp');
INSERT INTO vorna_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure) VALUES
  (9031, 9003, 'FINDCARD', 'WSTransacional');
