-- Payable titles of the demo company: every origin, open, overdue and
-- settled titles, each approval situation, a dollar title, payments with a
-- reversal, a bill payment, occurrences, cost lines and attachments.
UPDATE vorna.config_vorna SET moeda_nacional = 1, moeda_estrangeira1 = 2, conta_moeda_internacional = 0,
       aprovacao_pagamento = 1, recibo_titulo_pagar = 1, imprime_recibo_pagar = 'LAYOUT_B',
       utiliza_replicacao_dados = 0, utiliza_academico = 1, plano_contas_unificado = 0;

INSERT INTO vorna_fin.indice (codigo_indice, descricao, mascara, cifra) VALUES
  (1, 'Real', '##,###,##0.00', 'R$'),
  (2, 'Dólar Americano', '##,###,##0.00', 'US$');
INSERT INTO vorna_fin.indice_cotacao (codigo_indice, data, valor)
SELECT 2, current_date - d, 5.40 + d * 0.01 FROM generate_series(0, 60) d;

INSERT INTO vorna_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao, obrigatorio_rateio_custo_pagar) VALUES
  (1, 'DUP', 'Duplicata', 1),
  (2, 'TIT', 'Título', 0),
  (3, 'NF', 'Nota Fiscal', 0);
-- The operator may use DUP and TIT, not NF.
INSERT INTO vorna_fin.especie_titulo_usuario (id_especie_titulo, usuario) VALUES (1, 'OPERADOR'), (2, 'OPERADOR');

INSERT INTO vorna_fin.parametros (id_parametro, codigo_empresa, codigo_empresa_local_tit_pagar,
       dias_vencimento_futuro_pagar, dias_minimo_vencimento, altera_titulo_pagar, qtde_aprovacao_financeira) VALUES
  (1, 1, 1, 180, 0, 1, 2),
  (2, 2, 1, 0, 0, 0, 1),
  (3, 3, 3, 0, 0, 1, 1),
  (7, 7, 7, 0, 0, 1, 1);

UPDATE vorna_rh.funcionario SET visualizar_titulo_pagar = 1, permite_excluir_ocorrencia = 1,
       permite_excluir_distrib_fin = 1, alterar_distribuicao = 1
 WHERE username = 'OPERADOR';

INSERT INTO vorna_ven.entidade (id_entidade, codigo_entidade, nome, cpf_cnpj, ativa) VALUES
  (601, 601, 'Curtume Vale do Araguaia Ltda', '33000167000101', 1),
  (602, 602, 'Embalagens Planalto S.A.', '60701190000104', 1),
  (603, 603, 'Fazenda Santa Rita', '52998224725', 1),
  (604, 604, 'Posto Rodoviário Cerrado Ltda', '07526557000100', 0);

INSERT INTO vorna_mat.fornecedor (codigo_fornecedor, razao_social, nome_fantasia, tipo_pessoa, cgc,
       endereco, numero, cidade, uf, fone, codigo_banco, codigo_agencia, digito_agencia, conta_corrente_fornecedor,
       digito_conta_corrente, situacao, id_entidade) VALUES
  (601, 'Curtume Vale do Araguaia Ltda', 'Curtume Araguaia', 'J', '33.000.167/0001-01',
        'Rodovia MT-130', 'km 4', 'Primavera do Leste', 'MT', '(66) 3498-1200', '237', '2290', '7', '0012345', '6', 'A', 601),
  (602, 'Embalagens Planalto S.A.', 'Planalto', 'J', '60.701.190/0001-04',
        'Av. Industrial', '900', 'Cuiabá', 'MT', '(65) 3321-4455', '341', '0123', NULL, '0045678', '9', 'A', 602),
  (603, 'Fazenda Santa Rita', NULL, 'F', '529.982.247-25',
        'Estrada do Taquari', 's/n', 'Alto Taquari', 'MT', NULL, NULL, NULL, NULL, NULL, NULL, 'A', 603),
  (604, 'Posto Rodoviário Cerrado Ltda', 'Posto Cerrado', 'J', '07.526.557/0001-00',
        'BR-364', 'km 210', 'Jaciara', 'MT', NULL, NULL, NULL, NULL, NULL, NULL, 'A', 604);

INSERT INTO vorna_fin.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade, id_entidade_favorecido,
       cnpj_cpf_favorecido, tipo_pessoa_favorecido, codigo_banco, agencia, digito_agencia, conta, digito_conta, ativa) VALUES
  (1, 601, 603, '52998224725', 'F', 237, '2290', '7', '0099887', '1', 1);

INSERT INTO vorna_fin.cliente (codigo_cliente, razao_social, cgc, tipo_pessoa, endereco, numero, uf, cidade, fone) VALUES
  (801, 'Supermercados Bom Preço Ltda', '11.444.777/0001-61', 'J', 'Av. Fernando Corrêa', '2000', 'MT', 'Cuiabá', '(65) 3055-1000');

INSERT INTO vorna_ger.grupo_empenho (id_grupo_empenho, descricao, tipo) VALUES
  (1, 'Despesas operacionais', 'D'), (2, 'Não operacionais', 'I'), (3, 'Receitas', 'R');
INSERT INTO vorna_ger.empenho (codigo_empenho, descricao, id_grupo_empenho, ativo, tipo_empenho_financeiro) VALUES
  (3101, 'Insumos de produção', 1, 1, 1),
  (3102, 'Embalagens', 1, 1, 1),
  (3201, 'Fretes e carretos', 1, 1, 1),
  (4101, 'Despesas financeiras', 2, 1, 1),
  (5101, 'Venda de couro', 3, 1, 1);
INSERT INTO vorna_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES
  (10, 'Abate', 1), (20, 'Desossa', 1), (30, 'Administração', 1);
INSERT INTO vorna_ger.objeto_custo_funcionario (codigo_objeto_custo, codigo_funcionario) VALUES (10, 101), (20, 101), (30, 101);
INSERT INTO vorna_ger.empenho_conta (codigo_empenho, codigo_empresa, codigo_objeto_custo)
SELECT e.codigo_empenho, emp.codigo_empresa, o.codigo_objeto_custo
  FROM vorna_ger.empenho e CROSS JOIN vorna_fis.empresa emp CROSS JOIN vorna_ger.objeto_custo o;

INSERT INTO vorna_fin.tipo_contrato (id_tipo_contrato, descricao, tipo) VALUES (1, 'Fornecimento', 'FO');
INSERT INTO vorna_fin.contrato (id_contrato, id_tipo_contrato, codigo_empresa, codigo_fornecedor, data, data_vencimento, valor) VALUES
  (1, 1, 1, 602, current_date - 40, current_date + 320, 12000.00);
INSERT INTO vorna_fin.contrato_cambio (id_contrato_cambio, numero, valor_cambio) VALUES (1, 'ACC-2026/118', 5.3250);

INSERT INTO vorna_mat.categoria_nota_entrada (id_categoria_nota_entrada, numero, descricao) VALUES (1, 10, 'Compra de insumos');
INSERT INTO vorna_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, especie, serie,
       data_entrada, data_emissao, id_categoria_nota_entrada, valor_total, origem) VALUES
  (7001, 1, 601, 45812, 'NFE', '1', current_date - 20, current_date - 22, 1, 3000.00, 'M'),
  (7002, 1, 602, 99120, 'NFE', '2', current_date - 5, current_date - 6, 1, 850.00, 'M');
INSERT INTO vorna_mat.nota_entrada_custo (sequencial_nota_entrada, item, codigo_empenho, codigo_objeto_custo, valor) VALUES
  (7001, 1, 3101, 10, 1800.00), (7001, 2, 3102, 20, 1200.00), (7002, 1, 3102, 20, 850.00);
INSERT INTO vorna_mat.nota_entrada_anexos (id_nota_entrada_anexos, sequencial_nota_entrada, descricao, nome_arquivo, arquivo) VALUES
  (1, 7001, 'DANFE da nota 45812', 'danfe_45812.txt', convert_to('DANFE 45812 - Curtume Vale do Araguaia', 'UTF8'));
SELECT setval('vorna_mat.sq_nota_entrada_anexos', 1);

-- The titles (5001 on; the remittance demo uses lower keys).
INSERT INTO vorna_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor,
       codigo_cliente, codigo_favorecido, numero_titulo, numero_titulo_banco, sequencial_especie_titulo, origem, documento,
       id_contrato, id_contrato_cambio, data_emissao, data_vencimento_original, data_vencimento, valor, codigo_indice,
       multa, juros_multa, mora_diaria, juros_mora, valor_juros, desconto, tipo_desconto, data_desconto, desconto_diario,
       abatimento, despesas, taxa_boleto, valor_carteira, observacao, modalidade_pagamento, sequencial_nota_entrada,
       situacao_aprovacao, usuario_criacao, data_criacao, data_baixa, valor_pago, pedido_cheque, sequencial_tributacao_entrada)
VALUES
  (5001, 1, 1, 601, NULL, NULL, '45812-1/2', '.', 1, 'M', NULL, NULL, NULL, current_date - 22, current_date + 8,
   current_date + 8, 1500.00, 1, 30.00, 2, 0.50, 0.0333, 0, 0, 'P', NULL, 0, 0, 0, 0, 1500.00,
   'Primeira parcela da nota 45812', '00', 7001, 'A', 'OPERADOR', current_date - 20, NULL, 0, 0, NULL),
  (5002, 1, 1, 601, NULL, NULL, '45812-2/2', '.', 1, 'M', NULL, NULL, NULL, current_date - 22, current_date + 38,
   current_date + 38, 1500.00, 1, 0, 0, 0, 0, 0, 0, 'P', NULL, 0, 0, 0, 0, 1500.00,
   NULL, '00', 7001, 'N', 'OPERADOR', current_date - 20, NULL, 0, 0, NULL),
  (5003, 1, 1, 602, NULL, NULL, 'CT-001/12', '.', 2, 'T', NULL, 1, NULL, current_date - 40, current_date + 20,
   current_date + 20, 1000.00, 1, 0, 0, 0, 0, 0, 50.00, 'V', current_date + 15, 0, 0, 0, 0, 1000.00,
   'Contrato de fornecimento de embalagens', '00', NULL, 'V', 'OPERADOR', current_date - 40, NULL, 0, 0, NULL),
  (5004, 1, 1, 602, NULL, NULL, 'ACC-118', '.', 2, 'T', NULL, NULL, 1, current_date - 10, current_date + 50,
   current_date + 50, 20000.00, 2, 0, 0, 0, 0, 0, 0, 'P', NULL, 0, 0, 0, 0, 0,
   'Câmbio de exportação', '00', NULL, 'N', 'OPERADOR', current_date - 10, NULL, 0, 0, NULL),
  (5005, 1, 1, 603, NULL, NULL, 'ADT-0042', '.', 2, 'A', NULL, NULL, NULL, current_date - 30, current_date - 25,
   current_date - 25, 8000.00, 1, 0, 0, 0, 0, 0, 0, 'P', NULL, 0, 0, 0, 0, 0,
   'Adiantamento para compra de gado', '00', NULL, 'A', 'OPERADOR', current_date - 30, current_date - 25, 8000.00, 0, NULL),
  (5006, 1, 1, 602, NULL, NULL, '99120', '00099120', 1, 'D', NULL, NULL, NULL, current_date - 35, current_date - 5,
   current_date - 5, 850.00, 1, 17.00, 2, 0.85, 0.1, 0, 0, 'P', NULL, 0, 25.00, 0, 2.50, 850.00,
   'Vencido, com abatimento por ocorrência', '00', NULL, 'N', 'OPERADOR', current_date - 35, NULL, 0, 1, NULL),
  (5007, 1, 1, 601, NULL, NULL, 'D-7781', '.', 2, 'D', NULL, NULL, NULL, current_date - 60, current_date - 30,
   current_date - 30, 420.00, 1, 0, 0, 0, 0, 0, 0, 'P', NULL, 0, 0, 0, 0, 0,
   'Liquidado', '00', NULL, 'A', 'OPERADOR', current_date - 60, current_date - 30, 420.00, 0, NULL),
  (5008, 1, 1, 602, NULL, NULL, 'PREV-01', '.', 2, 'P', NULL, NULL, NULL, current_date, current_date + 60,
   current_date + 60, 2500.00, 1, 0, 0, 0, 0, 0, 0, 'P', NULL, 0, 0, 0, 0, 2500.00,
   'Previsão de compra', '00', NULL, 'R', 'OPERADOR', current_date, NULL, 0, 0, NULL),
  (5009, 1, 1, 603, NULL, NULL, 'MAT-2026', '.', 2, 'C', '1234', NULL, NULL, current_date - 3, current_date + 27,
   current_date + 27, 690.00, 1, 0, 0, 0, 0, 0, 0, 'P', NULL, 0, 0, 0, 0, 690.00,
   NULL, '00', NULL, 'N', 'OPERADOR', current_date - 3, NULL, 0, 0, NULL),
  (5010, 1, 1, 601, NULL, NULL, 'CONV-ORIG', '.', 2, 'O', NULL, NULL, NULL, current_date - 15, current_date + 15,
   current_date + 15, 300.00, 1, 0, 0, 0, 0, 0, 0, 'P', NULL, 0, 0, 0, 0, 300.00,
   'Título convertido', '00', NULL, 'N', 'OPERADOR', current_date - 15, NULL, 0, 0, NULL),
  (5011, 1, 1, 601, NULL, NULL, 'CONV-DEST', '.', 2, 'O', NULL, NULL, NULL, current_date - 15, current_date + 45,
   current_date + 45, 300.00, 1, 0, 0, 0, 0, 0, 0, 'P', NULL, 0, 0, 0, 0, 300.00,
   'Título da conversão', '00', NULL, 'N', 'OPERADOR', current_date - 15, NULL, 0, 0, NULL),
  (5012, 1, 1, 603, NULL, NULL, 'FOLHA-12', '.', 2, 'L', NULL, NULL, NULL, current_date - 1, current_date + 5,
   current_date + 5, 3200.00, 1, 0, 0, 0, 0, 0, 0, 'P', NULL, 0, 0, 0, 0, 3200.00,
   'Folha de pagamento', '00', NULL, 'A', 'OPERADOR', current_date - 1, NULL, 0, 0, NULL),
  (5013, 1, 1, 602, NULL, NULL, 'INV-US-77', '.', 2, 'D', NULL, NULL, NULL, current_date - 12, current_date + 18,
   current_date + 18, 1250.00, 2, 0, 0, 0, 0, 0, 0, 'P', NULL, 0, 0, 0, 0, 0,
   'Importação de peças em dólar', '00', NULL, 'N', 'OPERADOR', current_date - 12, NULL, 0, 0, NULL),
  (5014, 1, 1, 601, NULL, NULL, 'D-7790', '.', 1, 'D', NULL, NULL, NULL, current_date - 45, current_date - 15,
   current_date - 15, 600.00, 1, 0, 0, 0, 0, 0, 0, 'P', NULL, 0, 0, 0, 0, 0,
   'Pago, estornado e pago outra vez em parte', '00', NULL, 'A', 'OPERADOR', current_date - 45, NULL, 0, 0, NULL),
  (5015, 1, 1, NULL, 801, NULL, 'DEV-3301', '.', 2, 'D', NULL, NULL, NULL, current_date - 8, current_date + 2,
   current_date + 2, 380.00, 1, 0, 0, 0, 0, 0, 0, 'P', NULL, 0, 0, 0, 0, 0,
   'Devolução a cliente, baixada por fatura', '00', NULL, 'N', 'OPERADOR', current_date - 8, NULL, 0, 0, NULL),
  (5016, 1, 1, 602, NULL, NULL, 'NF-55', '.', 3, 'D', NULL, NULL, NULL, current_date - 2, current_date + 28,
   current_date + 28, 99.90, 1, 0, 0, 0, 0, 0, 0, 'P', NULL, 0, 0, 0, 0, 0,
   'Espécie não liberada ao operador: não aparece na lista', '00', NULL, 'N', 'OPERADOR', current_date - 2, NULL, 0, 0, NULL),
  (5017, 1, 1, 601, NULL, 603, 'PF-901', '.', 1, 'D', NULL, NULL, NULL, current_date - 4, current_date + 1,
   current_date + 1, 1200.00, 1, 0, 0, 0, 0, 0, 0, 'P', NULL, 0, 0, 0, 0, 0,
   'Enviado ao banco (PagFor), pago ao favorecido', '00', NULL, 'A', 'OPERADOR', current_date - 4, NULL, 0, 0, NULL),
  (5018, 2, 1, 602, NULL, NULL, 'FIL-2-10', '.', 1, 'D', NULL, NULL, NULL, current_date - 9, current_date - 1,
   current_date - 1, 275.40, 1, 0, 0, 0, 0, 0, 0, 'P', NULL, 0, 0, 0, 0, 275.40,
   'Filial de Rondonópolis', '00', NULL, 'N', 'JFERRAZ', current_date - 9, NULL, 0, 0, NULL);
UPDATE vorna_fin.titulo_pagar SET data_fechamento_cambio = current_date - 10, valor_fechamento_cambio = 5.3250
 WHERE sequencial_titulo_pagar = 5004;
-- The second invoice is paid by due-date rows naming its title.
UPDATE vorna_fin.titulo_pagar SET sequencial_nota_entrada = 7002, origem = 'M' WHERE sequencial_titulo_pagar = 5006;
INSERT INTO vorna_mat.vencimentos_nota (id_vencimentos_nota, sequencial_nota_entrada, sequencial_titulo_pagar, data_vencimento, valor_pago) VALUES
  (1, 7002, 5006, current_date - 5, 0);

INSERT INTO vorna_fin.titulo_pagar_aprovacao (id_titulo_pagar_aprovacao, sequencial_titulo_pagar, tipo, usuario, data) VALUES
  (1, 5001, 'V', 'LMENEZES', current_date - 18 + time '09:10'),
  (2, 5001, 'A', 'JFERRAZ',  current_date - 17 + time '14:32'),
  (3, 5003, 'V', 'LMENEZES', current_date - 35 + time '10:00'),
  (4, 5005, 'A', 'JFERRAZ',  current_date - 29 + time '08:15'),
  (5, 5007, 'A', 'JFERRAZ',  current_date - 59 + time '16:40'),
  (6, 5008, 'R', 'JFERRAZ',  current_date + time '11:05'),
  (7, 5012, 'A', 'JFERRAZ',  current_date + time '07:30'),
  (8, 5014, 'A', 'JFERRAZ',  current_date - 44 + time '15:00'),
  (9, 5017, 'A', 'JFERRAZ',  current_date - 3 + time '09:45');

INSERT INTO vorna_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, valor, codigo_empenho, codigo_objeto_custo, origem) VALUES
  (1, 5001, 900.00, 3101, 10, 'N'), (2, 5001, 600.00, 3102, 20, 'N'),
  (3, 5002, 900.00, 3101, 10, 'N'), (4, 5002, 600.00, 3102, 20, 'N'),
  (5, 5003, 600.00, 3102, 20, NULL), (6, 5003, 400.00, 3201, 30, NULL),
  (7, 5006, 850.00, 3102, 20, 'N'),
  (8, 5008, 2500.00, 3101, 10, NULL),
  (9, 5014, 600.00, 4101, 30, NULL);
SELECT setval('vorna_fin.sq_custo_titulo_pagar', 9);

INSERT INTO vorna_fin.ocorrencia_pagar (id_ocorrencia_pagar, descricao, complemento, tipo_complemento, campo_modificacao,
       tipo_modificacao, atualiza_titulo) VALUES
  (1, 'Abatimento concedido', 1, 'N', 'A', 'A', 1),
  (2, 'Prorrogação de vencimento', 1, 'D', 'V', 'A', 1),
  (3, 'Alteração do número', 1, 'C', 'U', 'A', 0),
  (4, 'Alteração do número no banco', 1, 'C', 'R', 'A', 0),
  (5, 'Contato com o fornecedor', 0, NULL, NULL, NULL, 0),
  (6, 'Ajuste restrito à tesouraria', 1, 'C', NULL, NULL, 0);
INSERT INTO vorna_fin.ocorrencia_pagar_usuario (id_ocorrencia_pagar, usuario) VALUES (6, 'LMENEZES');
INSERT INTO vorna_fin.historico_ocorrencia (id_historico_ocorrencia, id_ocorrencia_pagar, sequencial_titulo_pagar, data,
       usuario, complemento, observacao, data_criacao, sequencial_nota_entrada, origem) VALUES
  (1, 1, 5006, current_date - 4, 'OPERADOR', '25', 'Avaria em parte da carga', current_date - 4 + time '10:20', NULL, NULL),
  (2, 5, 5006, current_date - 3, 'OPERADOR', '.', 'Fornecedor avisado do atraso', current_date - 3 + time '08:05', NULL, NULL),
  (3, 2, 5001, current_date - 19, 'OPERADOR', to_char(current_date + 8, 'DDMMYYYY'),
   '(CVF) Vencimento em dia fixo da nota 45812', current_date - 19 + time '17:00', 7001, 'A'),
  (4, 5, 5017, current_date - 2, 'OPERADOR', '.', 'Gerada pela ocorrência de logística 31', current_date - 2 + time '13:00', NULL, NULL);
INSERT INTO vorna_fin.ocorrencia_logistica (id_ocorrencia_logistica, id_historico_ocorrencia) VALUES (31, 4);
SELECT setval('vorna_fin.sq_historico_ocorrencia', 4);

INSERT INTO vorna_fin.historico_cancelamento_liquida (id_historico_cancelamento, tipo, id_documento, data, usuario, valor, data_criacao) VALUES
  (1, 'P', 5014, current_date - 15, 'OPERADOR', 600.00, current_date - 10 + time '11:11');

INSERT INTO vorna_fin.titulo_pagar_anexos (id_titulo_pagar_anexos, sequencial_titulo_pagar, descricao, nome_arquivo, arquivo) VALUES
  (1, 5001, 'Boleto da primeira parcela', 'boleto_45812_1.txt', convert_to('Boleto 45812-1/2', 'UTF8')),
  (2, 5006, 'Laudo da avaria', 'laudo_avaria.txt', convert_to('Laudo: 3 caixas danificadas', 'UTF8'));
SELECT setval('vorna_fin.sq_titulo_pagar_anexos', 2);

INSERT INTO vorna_fin.tipo_baixa (codigo_tipo_baixa, descricao, pagar, tipo) VALUES
  (1, 'Pagamento em banco', 1, 'B'), (2, 'Cheque', 1, 'C'), (3, 'Dinheiro', 1, 'D'), (29, 'Compensação', 1, 'O');
-- Each movement debits what its payment rows settled; the reversal 9004
-- credits back the 600,00 that 9003 paid.
INSERT INTO vorna_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, codigo_especie_movimento,
       documento, data, situacao, tipo, valor, usuario, data_criacao) VALUES
  (9001, 1, 'DEB', '7001', current_date - 25, 'C', 'D', 8000.00, 'OPERADOR', current_date - 25 + time '10:00'),
  (9002, 1, 'DEB', '7002', current_date - 30, 'C', 'D', 420.00, 'OPERADOR', current_date - 30 + time '10:00'),
  (9003, 1, 'DEB', '7003', current_date - 15, 'C', 'D', 600.00, 'OPERADOR', current_date - 15 + time '09:00'),
  (9004, 1, 'EST', '7003', current_date - 10, NULL, 'C', 600.00, 'OPERADOR', current_date - 10 + time '11:11'),
  (9005, 1, 'DEB', '7004', current_date - 9, NULL, 'D', 250.00, 'OPERADOR', current_date - 9 + time '15:00');
INSERT INTO vorna_fin.pagamento_titulo (sequencial_pagamento_titulo, sequencial_titulo_pagar, sequencial_movimento_bancario,
       codigo_tipo_baixa, data, valor_bruto, valor_liquido, moeda_pagamento, usuario, data_criacao, observacao) VALUES
  (1, 5005, 9001, 1, current_date - 25, 8000.00, 8000.00, 1, 'OPERADOR', current_date - 25 + time '10:00', NULL),
  (2, 5007, 9002, 1, current_date - 30, 420.00, 420.00, 1, 'OPERADOR', current_date - 30 + time '10:00', 'Pago no vencimento'),
  (4, 5014, 9005, 2, current_date - 9, 250.00, 250.00, 1, 'OPERADOR', current_date - 9 + time '15:00', 'Parte paga em cheque');
INSERT INTO vorna_fin.estorno_pagamento (id_estorno_pagamento, id_movimento_estornado, id_movimento_gerado, data, usuario, data_criacao) VALUES
  (1, 9003, 9004, current_date - 10, 'OPERADOR', current_date - 10 + time '11:11');
INSERT INTO vorna_fin.estorno_pagamento_titulo (id_estorno_pagamento, sequencial_titulo_pagar, codigo_tipo_baixa,
       valor_bruto, valor_liquido, moeda_pagamento, sequencial_pagamento_titulo, sequencial_movimento_bancario, data, data_pagamento)
  VALUES (1, 5014, 1, 600.00, 600.00, 1, 3, 9003, current_date - 10, current_date - 15);
INSERT INTO vorna_fin.pagamento_fatura (id_pagamento_fatura, sequencial_titulo_pagar, codigo_tipo_baixa, data, valor_bruto,
       valor_liquido, usuario, data_criacao) VALUES
  (1, 5015, 3, current_date - 1, 100.00, 100.00, 'OPERADOR', current_date - 1 + time '16:00');
-- An electronic-payment item still waiting for the bank's return (a batch of
-- its own, sent; its file is not kept).
INSERT INTO vorna_fin.pagamento_eletronico (sequencial_pagamento, codigo_empresa, sequencial_conta_corrente,
                                            numero_pagamento, data_pagamento, tipo, situacao, remessa_pix)
VALUES (99, 1, 1, 99, current_date - 3, 'E', 'E', 0);
INSERT INTO vorna_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, valor, retorno)
VALUES (9901, 99, 5017, 1200.00, NULL);
-- The enrolment of the academic title.
INSERT INTO vorna_acad.curso (id_curso, descricao, codigo_empresa) VALUES (1, 'Técnico em Agropecuária', 1);
INSERT INTO vorna_acad.serie (id_serie, id_curso, descricao) VALUES (1, 1, '1º ano');
INSERT INTO vorna_acad.pessoa (id_pessoa, nome) VALUES (1, 'Ana Beatriz Correia');
INSERT INTO vorna_acad.matricula (id_matricula, id_serie, id_pessoa, ano, situacao) VALUES (1234, 1, 1, 2026, 'Ativa');
-- The conversions: 5010 became 5011; the approval desk's 6110 and 6111 became 6112.
INSERT INTO vorna_fin.conversao_titulo_pagar (sequencial_conversao, codigo_empresa, data, usuario) VALUES
  (16, 1, current_date - 15, 'OPERADOR'), (17, 1, DATE '2026-12-15', 'JFERRAZ');
INSERT INTO vorna_fin.item_conversao_pagar (id_item_conversao_pagar, sequencial_conversao, sequencial_titulo_origem,
       sequencial_titulo_destino, valor) VALUES (5001, 16, 5010, 5011, 300.00);
-- The advance 5005 carries its commitment and paid the settled title 5007.
INSERT INTO vorna_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, valor, codigo_empenho,
       codigo_objeto_custo, origem) VALUES (10, 5005, 8000.00, 3101, 10, NULL);
SELECT setval('vorna_fin.sq_custo_titulo_pagar', 10);
INSERT INTO vorna_fin.compensacao_adiantamento (id_compensacao_adiantamento, id_transacao_pagamento,
       sequencial_titulo_pagar, sequencial_titulo_adiantamento, valor, data) VALUES
  (5001, 5001, 5007, 5005, 420.00, current_date - 30);
-- The bill payment of 5015 came from a goods return; 5017 had an earlier
-- electronic payment rejected and cancelled.
INSERT INTO vorna_mat.nota_devolucao (id_nota_devolucao, codigo_empresa, numero_nota_saida) VALUES (1, 1, '004417');
INSERT INTO vorna_mat.nota_devolucao_abatimento (id_nota_devolucao_abatimento, id_nota_devolucao, id_pagamento_fatura)
VALUES (1, 1, 1);
INSERT INTO vorna_fin.historico_cancelamento_pagfor (id_historico_cancelamento_pagfor, sequencial_pagamento,
       sequencial_titulo_pagar, data_pagamento, retorno, data_baixa, usuario_cancelamento, data_cancelamento) VALUES
  (1, 98, 5017, current_date - 8, 'R', NULL, 'OPERADOR', current_date - 7 + time '09:10');
-- An apportionment table the cost lines can be filled from.
INSERT INTO vorna_ger.tabela_rateio (id_tabela_rateio, descricao) VALUES (1, 'Rateio Abate e Embalagem');
INSERT INTO vorna_ger.tabela_rateio_item (id_tabela_rateio_item, id_tabela_rateio, codigo_empenho, codigo_objeto_custo,
       percentual) VALUES (1, 1, 3101, 10, 60), (2, 1, 3102, 20, 40);
