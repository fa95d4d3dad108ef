-- Demo suppliers of the entity register: deposit with its own and a payee's
-- accounts (one inactive), Pix of each key kind, a blocked one and a
-- raw-material supplier under inspection; entity 1030 is not a supplier yet.
UPDATE vorna_mat.fornecedor
   SET forma_lancamento = 'D', codigo_banco = '237', codigo_agencia = '2290', digito_agencia = '7',
       conta_corrente_fornecedor = '0012345', digito_conta_corrente = '6', nome_vendedor = 'CARLOS'
 WHERE codigo_fornecedor = 1007;
UPDATE vorna_mat.fornecedor
   SET forma_lancamento = 'P', tipo_chave = '02', chave_pix = 'pix@fornecedor1009.com.py',
       tipo_fornecedor = 'P', sif = '1234', orgao_sanitario = 'SIF'
 WHERE codigo_fornecedor = 1009;
UPDATE vorna_mat.fornecedor SET forma_lancamento = 'P', tipo_chave = '03', chave_pix = '04252011000110'
 WHERE codigo_fornecedor = 501;
UPDATE vorna_mat.fornecedor SET forma_lancamento = 'P', tipo_chave = '01', chave_pix = '+5565999871001'
 WHERE codigo_fornecedor = 502;
UPDATE vorna_mat.fornecedor SET forma_lancamento = 'P', tipo_chave = '04', chave_pix = '4f8a1c2e-9b7d-4e3a-8c61-2d5f0a9b7e13'
 WHERE codigo_fornecedor = 503;

SELECT setval('vorna_fin.sq_conta_corrente_entidade', (SELECT COALESCE(max(id_conta_corrente_entidade), 0) + 100 FROM vorna_fin.conta_corrente_entidade)::bigint);
INSERT INTO vorna_fin.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade, id_entidade_favorecido,
       cnpj_cpf_favorecido, tipo_pessoa_favorecido, codigo_banco, agencia, digito_agencia, conta, digito_conta, ativa,
       tipo_conta, nome, beneficiario_terceiro) VALUES
  (nextval('vorna_fin.sq_conta_corrente_entidade'), 1007, NULL, NULL, 'J', 237, '2290', '7', '0012345',
   '6', 1, 1, 'Fornecedor Demonstração 1007 Ltda', 0),
  (nextval('vorna_fin.sq_conta_corrente_entidade'), 1007, 501, '04.252.011/0001-10', 'J', 1, '3456', '1', '99887',
   'X', 1, 1, 'Nutrição Animal Cerrado Ltda', 1),
  (nextval('vorna_fin.sq_conta_corrente_entidade'), 1007, NULL, NULL, 'J', 341, '0123', NULL, '45678', '9', 0, 2,
   'Fornecedor Demonstração 1007 Ltda (antiga)', 0);
UPDATE vorna_fin.conta_corrente_entidade c SET cnpj_cpf_favorecido = e.cpf_cnpj
  FROM vorna_ven.entidade e WHERE e.id_entidade = c.id_entidade AND c.id_entidade = 1007 AND c.beneficiario_terceiro = 0;

INSERT INTO vorna_mat.historico_bloqueio_fornecedor (codigo_fornecedor, motivo, tipo) VALUES
  (1007, 'ENTREGAS COM ATRASO', 'B'), (1007, 'REGULARIZADO', 'D'), (1008, 'CADASTRO INCOMPLETO', 'B');

-- Notes about supplier 1007, one of them already read.
INSERT INTO vorna_mat.ocorrencia_fornecedor (id_ocorrencia_fornecedor, codigo_fornecedor, usuario, data_criacao,
       usuario_leitura, data_leitura, historico) VALUES
  (nextval('vorna_mat.sq_ocorrencia_fornecedor'), 1007, 'OPERADOR', TIMESTAMP '2026-11-03 09:12:00', 'GERENTE',
   TIMESTAMP '2026-11-04 14:30:00', 'Entrega de 03/11 com duas caixas avariadas; reposição combinada com o vendedor.'),
  (nextval('vorna_mat.sq_ocorrencia_fornecedor'), 1007, 'OPERADOR', TIMESTAMP '2026-12-10 16:45:00', NULL, NULL,
   'Nota fiscal 4512 emitida com o preço da tabela anterior.');

-- The feedlot's branch is agricultural: run erp-host --empresa 7 to see the
-- warehouses tab, with supplier 1007's two silos.
UPDATE vorna_fis.empresa SET ramo_atividade = 'AGRI' WHERE codigo_empresa = 7;
INSERT INTO vorna_mat.armazem (id_armazem, codigo_fornecedor, nome, endereco, bairro, cep, cidade, estado, fone,
       observacao, capacidade_armazenamento, unidade_medida) VALUES
  (nextval('vorna_mat.sq_id_armazem'), 1007, 'SILO JACIARA', 'ZONA RURAL', 'ZONA RURAL', '78820-000', 'Jaciara',
   'MT', '6534611200', 'Milho e farelo de soja para o confinamento.', 2500000, 'KG'),
  (nextval('vorna_mat.sq_id_armazem'), 1007, 'DEPÓSITO RONDONÓPOLIS', 'AV. DOS PIONEIROS', 'VILA AURORA',
   '78740-100', 'Rondonópolis', 'MT', NULL, NULL, 800000, 'KG');

-- Material families and groups; supplier 1007 serves packaging (with two of
-- its boxes linked) and animal nutrition, whose materials are not linked yet.
INSERT INTO vorna_mat.familia (codigo_familia, nome) VALUES (10, 'EMBALAGENS'), (20, 'NUTRIÇÃO ANIMAL'), (30, 'MANUTENÇÃO');
INSERT INTO vorna_mat.grupo (codigo_familia, codigo_grupo, nome, ativo) VALUES
  (10, 1, 'CAIXAS DE PAPELÃO', 1), (10, 2, 'FILMES E SACOS', 1), (10, 9, 'EMBALAGENS ANTIGAS', 0),
  (20, 1, 'SAL MINERAL', 1), (20, 2, 'RAÇÕES', 1), (30, 1, 'PEÇAS DE REPOSIÇÃO', 1);
UPDATE vorna_mat.material SET codigo_familia = 10, codigo_grupo = 1, codigo_unidade_medida = 'UN' WHERE codigo_material = 6701;
UPDATE vorna_mat.material SET codigo_familia = 20, codigo_grupo = 1, codigo_unidade_medida = 'KG' WHERE codigo_material = 6702;
INSERT INTO vorna_mat.material (codigo_material, nome, unidade, familia, codigo_familia, codigo_grupo, codigo_unidade_medida) VALUES
  (6711, 'Caixa de papelão 40x30x20', 'UN', 'Embalagens', 10, 1, 'UN'),
  (6712, 'Caixa de papelão 30x20x15', 'UN', 'Embalagens', 10, 1, 'UN'),
  (6713, 'Filme stretch 500 mm', 'UN', 'Embalagens', 10, 2, 'UN'),
  (6721, 'Sal mineral 80 P', 'KG', 'Nutrição animal', 20, 1, 'KG'),
  (6722, 'Ração de engorda', 'KG', 'Nutrição animal', 20, 2, 'KG');
INSERT INTO vorna_mat.grupo_fornecedor (codigo_fornecedor, codigo_familia, codigo_grupo) VALUES
  (1007, 10, 1), (1007, 10, 2), (1007, 20, 1);
INSERT INTO vorna_mat.material_fornecedor (sequencial_material_fornecedor, codigo_fornecedor, codigo_material,
       codigo_unidade_medida, codigo_material_fornecedor, descricao, categoria) VALUES
  (nextval('vorna_mat.sq_material_fornecedor'), 1007, 6701, 'UN', 'CX-6040', 'CAIXA ONDULADA 60X40X30', 'EMBALAGEM'),
  (nextval('vorna_mat.sq_material_fornecedor'), 1007, 6711, 'UN', 'CX-4030', 'CAIXA ONDULADA 40X30X20', 'EMBALAGEM');

-- Supplier ledger accounts: the suppliers' chart under 2.1 of company 1,
-- supplier 1007's own account with its history code, its account in
-- company 2 and per incoming-invoice category; company 1 creates analytic
-- accounts for new suppliers under 2.1 (liabilities).
INSERT INTO vorna_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, codigo_conta_pai, ativa,
       tipo_classificacao) VALUES
  (9100, 1, '2.1', 'Fornecedores', NULL, 1, 'P'),
  (9101, 1, '2.1.0001', 'Fornecedores nacionais', 9100, 1, 'P'),
  (9102, 1, '2.1.0002', 'Fornecedores de insumos', 9100, 1, 'P'),
  (9103, 1, '2.1.0003', 'Fornecedores antigos', 9100, 0, 'P'),
  (9110, 2, '2.1.0001', 'Fornecedores nacionais (Rondonópolis)', NULL, 1, 'P'),
  (9120, 1, '4.1', 'Despesas com compras', NULL, 1, 'D'),
  (9121, 1, '4.1.0001', 'Embalagens consumidas', 9120, 1, 'D');
INSERT INTO vorna_fis.conta_contabil_fornecedor (codigo_conta_contabil) VALUES (9101), (9102), (9103), (9110), (9121);
INSERT INTO vorna_fis.historico (id_historico, codigo_historico, descricao) VALUES
  (9100, 501, 'Pagamento a fornecedor'), (9101, 502, 'Compra a prazo')
  ON CONFLICT DO NOTHING;
INSERT INTO vorna_fis.parametros (codigo_empresa, criar_conta_analit_fornecedor, utiliza_contas_analiticas,
       tipo_classificacao_fornec) VALUES (1, 1, 1, 'P'), (2, 0, 0, NULL);
UPDATE vorna_mat.fornecedor SET codigo_conta_contabil = 9101, id_historico = 9100 WHERE codigo_fornecedor = 1007;
INSERT INTO vorna_fis.parametro_fornecedor (id_parametro_fornecedor, codigo_fornecedor, codigo_empresa,
       codigo_conta_contabil) VALUES (nextval('vorna_fis.sq_parametro_fornecedor'), 1008, 2, 9110);
INSERT INTO vorna_mat.categoria_nota_entrada (id_categoria_nota_entrada, numero, descricao, ativa) VALUES
  (2, 20, 'Embalagens', 1), (3, 30, 'Serviços (desativada)', 0);
INSERT INTO vorna_mat.conta_categoria (sequencial_conta_categoria, sequencial_categoria_entrada, codigo_fornecedor,
       codigo_conta_contabil, id_historico, codigo_empresa) VALUES
  (nextval('vorna_mat.sq_conta_categoria'), 2, 1007, 9121, 9101, 1);

-- Purchase-order layouts, supplier types, reception file and label layouts;
-- the raw-material supplier 1009 receives by the supplier's labels.
INSERT INTO vorna_mat.layout_ordem_compra (id_layout_ordem_compra, descricao) VALUES
  (1, 'ORDEM DE COMPRA PADRÃO'), (2, 'ORDEM DE COMPRA COM IMAGENS');
INSERT INTO vorna_mat.tipo_fornecedor (id_tipo_fornecedor, codigo_tipo_fornecedor, descricao) VALUES
  (1, 10, 'INSUMOS'), (2, 20, 'SERVIÇOS'), (3, 30, 'GADO');
INSERT INTO vorna_ven.layout_arquivo_exp_rec (id_layout_arquivo_exp_rec, descricao, ativo, recepcao) VALUES
  (1, 'RECEPÇÃO EDI PADRÃO', 1, 1), (2, 'EXPEDIÇÃO CLIENTES', 1, 0), (3, 'RECEPÇÃO ANTIGA', 0, 1);
INSERT INTO vorna_ven.layout_etiqueta_terceiros (id_layout_etiqueta_terceiros, descricao, leituras, ativo) VALUES
  (1, 'ETIQUETA GS1-128', 2, 1), (2, 'ETIQUETA ANTIGA', 1, 0);
UPDATE vorna_mat.fornecedor SET id_layout_ordem_compra = 1, id_tipo_fornecedor = 1 WHERE codigo_fornecedor = 1007;
UPDATE vorna_mat.fornecedor SET id_tipo_fornecedor = 3, forma_recepcao_prod_mat = 1, id_layout_etiqueta_terceiros = 1
 WHERE codigo_fornecedor = 1009;
