-- The item editor of the incoming invoices on the demo invoices: the bags of
-- invoice 6802 bought by the box of 1,000 (the supplier's code EP-SC6090) and
-- their price complement (invoice 6816, no stock quantity), a blocked
-- material, an inactive warehouse, natural casings kept in expiry batches of
-- two products (one batch partly transferred to the casings of invoice
-- 6817), in a family whose purchases carry document and reference; feed
-- returned from storage at supplier 501 (invoice 6818) answering the
-- company's storage remittance 70115; the gloves' and the diesel's cost split.

-- units and conversions
INSERT INTO vorna_mat.unidade_medida (codigo_unidade_medida, descricao, fator) VALUES ('M3', 'METRO CÚBICO', 'D'),
  ('PAR', 'PAR', 'I'), ('CB', 'CABEÇA', 'I') ON CONFLICT DO NOTHING;
UPDATE vorna_mat.material SET codigo_unidade_medida = 'UN', unidade = 'UN' WHERE codigo_material = 6803;
UPDATE vorna_mat.material SET codigo_unidade_medida = unidade WHERE codigo_material BETWEEN 6801 AND 6810 AND codigo_unidade_medida IS NULL;
INSERT INTO vorna_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator) VALUES (6803, 'CX', 1000);
INSERT INTO vorna_mat.unidade_equivalente (codigo_material, codigo_unidade_medida) VALUES (6803, 'UN');
INSERT INTO vorna_mat.material_fornecedor (sequencial_material_fornecedor, codigo_fornecedor, codigo_material, codigo_unidade_medida,
       codigo_material_fornecedor, descricao) VALUES
  (6801, 6811, 6803, 'CX', 'EP-SC6090', 'SACO PEBD 60X90 CX 1000');
UPDATE vorna_mat.item_entrada SET quantidade_conversao = quantidade, codigo_unidade_medida = 'CX', unidade_entrada = 'UN',
       quantidade = quantidade_und, codigo_material_fornecedor = 'EP-SC6090'
 WHERE id_item_entrada IN (6803, 6816, 6818);
UPDATE vorna_mat.item_entrada i SET quantidade_conversao = coalesce(i.quantidade_conversao, i.quantidade),
       codigo_unidade_medida = coalesce(i.codigo_unidade_medida, m.codigo_unidade_medida),
       unidade_entrada = coalesce(i.unidade_entrada, m.codigo_unidade_medida)
  FROM vorna_mat.material m
 WHERE m.codigo_material = i.codigo_material AND i.id_item_entrada BETWEEN 6801 AND 6821;

-- a blocked material and an inactive warehouse
INSERT INTO vorna_mat.material (codigo_material, nome, unidade, codigo_unidade_medida, familia, tipo_material, bloqueado) VALUES
  (6811, 'Solvente clorado (uso vetado)', 'L', 'L', 'Limpeza', 'M', 1),
  (6812, 'Calibração de balança rodoviária', 'UN', 'UN', 'Serviços', 'S', 0);
INSERT INTO vorna_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao, ativo) VALUES
  (6702, 1, 'Almoxarifado da graxaria (desativado)', 0);

-- natural casings in expiry batches: two products of the material, a family with document and reference
INSERT INTO vorna_mat.familia (codigo_familia, nome, lote_validade_compra) VALUES (6801, 'ENVOLTÓRIOS NATURAIS', 1);
UPDATE vorna_mat.material SET codigo_familia = 6801, utiliza_lote_validade = 'S' WHERE codigo_material = 6804;
INSERT INTO vorna_ven.produto (codigo_produto, descricao, codigo_material, codigo_unidade_medida, fator_conversao_estoque) VALUES
  (6801, 'Tripa bovina salgada calibre 38/40', 6804, 'KG', 1), (6802, 'Tripa bovina salgada calibre 40/43', 6804, 'KG', 1);

-- the casings that came in part from a batch of invoice 6802, and the bags' price complement
INSERT INTO vorna_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, especie, serie,
       id_categoria_nota_entrada, origem, situacao, data_emissao, data_entrada, data_livro, codigo_indice, id_modelo_documento_efd,
       id_modalidade_transporte, uf, conferida, nota_complemento, serie_complemento, observacoes) VALUES
  (6816, 1, 6811, 88230, 'NFE', '1', 2, 'M', 'F', DATE '2026-12-18', DATE '2026-12-18', DATE '2026-12-18', 1, 55, 1, 'SP', 'S',
   88213, '1', 'Complemento de preço dos sacos da NF 88213'),
  (6817, 1, 6811, 88231, 'NFE', '1', 2, 'M', 'F', DATE '2026-12-19', DATE '2026-12-19', DATE '2026-12-19', 1, 55, 1, 'SP', 'S',
   NULL, NULL, 'Tripas do lote recebido na NF 88213');
INSERT INTO vorna_mat.item_entrada (id_item_entrada, sequencial_nota_entrada, codigo_material, quantidade, quantidade_und,
       quantidade_conversao, codigo_unidade_medida, unidade_entrada, valor_unitario_item, valor_mercadoria, valor_total,
       codigo_natureza_operacao, codigo_situacao_tributaria, situacao_tributaria_ipi, situacao_tributaria_pis, codigo_tipo_credito,
       codigo_base_credito, codigo_almoxarifado, codigo_material_fornecedor) VALUES
  (6822, 6816, 6803, 0, 0, 0, 'CX', 'UN', 0, 150.0000, 150.0000, 2.101, '090', '49', '70', 1, 2, 6701, 'EP-SC6090'),
  (6823, 6817, 6804, 40, 40, 40, 'KG', 'KG', 38.9000000000, 1556.0000, 1556.0000, 2.101, '090', '49', '70', 1, 2, 6701, NULL);
UPDATE vorna_mat.nota_entrada SET total_produtos = 150, valor_total = 150 WHERE sequencial_nota_entrada = 6816;
UPDATE vorna_mat.nota_entrada SET total_produtos = 1556, valor_total = 1556 WHERE sequencial_nota_entrada = 6817;

-- batches: item 6804 (250 kg) in two batches, 40 kg of the first moved to item 6823
INSERT INTO vorna_mat.lote_validade (id_lote_validade, sequencial_item_entrada, sequencial_produto, quantidade, data_validade,
       numero_lote_fabrica, documento, referencia) VALUES
  (6801, 6804, 6801, 150, DATE '2027-06-30', 'FRB-2612-A', 'CI 0455/26', 'Contêiner TGHU 330127-5'),
  (6802, 6804, 6802, 100, DATE '2027-07-31', 'FRB-2612-B', 'CI 0455/26', 'Contêiner TGHU 330127-5');
INSERT INTO vorna_mat.lote_validade_transferencia (id_lote_validade_transferencia, id_lote_validade, sequencial_item_entrada,
       quantidade) VALUES (6801, 6801, 6823, 40);

-- the cost split: "Manutenção" and "Frota" beside "Abate" and "Desossa", the demo user's
INSERT INTO vorna_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (40, 'Manutenção', 1), (50, 'Frota', 1);
INSERT INTO vorna_ger.objeto_custo_funcionario (codigo_objeto_custo, codigo_funcionario) VALUES (40, 101), (50, 101);
INSERT INTO vorna_ger.empenho_conta (codigo_empenho, codigo_empresa, codigo_objeto_custo) VALUES
  (3101, 1, 40), (3102, 1, 40), (3201, 1, 50);
-- under the unified chart (plano_contas_unificado = 1) commitments 3101, 3102 and 3201 are posting
-- accounts with two, one and no cost objects
INSERT INTO vorna_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, codigo_conta_pai, ativa,
       possui_centro_custo) VALUES
  (6841, 1, '3101', 'Insumos de produção', NULL, 1, 1), (6842, 1, '3102', 'Embalagens', NULL, 1, 1),
  (6843, 1, '3201', 'Fretes e carretos', NULL, 1, 1);
INSERT INTO vorna_fis.conta_contabil_objeto_custo (codigo_conta_contabil, codigo_objeto_custo) VALUES
  (6841, 10), (6841, 20), (6842, 40);
-- the gloves of invoice 6805 split between slaughter and deboning; the diesel of 6804, a fuel, to the fleet
INSERT INTO vorna_mat.familia (codigo_familia, nome) VALUES (6802, 'COMBUSTÍVEIS');
INSERT INTO vorna_mat.grupo (codigo_familia, codigo_grupo, nome, ativo) VALUES (6802, 1, 'ÓLEO DIESEL', 1);
UPDATE vorna_mat.material SET codigo_familia = 6802, codigo_grupo = 1 WHERE codigo_material = 6808;
INSERT INTO vorna_fro.parametro_empresa (codigo_empresa, codigo_grupo_combustivel, codigo_familia_combustivel) VALUES (1, 1, 6802);
UPDATE vorna_mat.item_entrada SET aplicacao_direta = 1 WHERE id_item_entrada = 6810;
INSERT INTO vorna_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, codigo_material, codigo_almoxarifado,
       sequencial_nota_entrada, codigo_objeto_custo, codigo_empenho, valor, km_atual, quantidade_combustivel) VALUES
  (6801, 6809, 6701, 6805, 10, 3101, 855.0000, NULL, NULL),
  (6802, 6809, 6701, 6805, 20, 3101, 570.0000, NULL, NULL),
  (6803, 6808, 6701, 6804, 50, 3201, 29450.0000, 152340, 5000.0000);

-- a return from storage: the feed sent to supplier 501's warehouse (its client 8501) by remittance 70115
INSERT INTO vorna_ven.categoria_pedido (sequencial_categoria_pedido, descricao, remessa_armazenagem) VALUES
  (6801, 'Remessa para armazenagem', 1);
INSERT INTO vorna_ven.produto (codigo_produto, descricao, codigo_material, codigo_unidade_medida) VALUES
  (6803, 'Ração de confinamento (armazenagem)', 6806, 'KG');
INSERT INTO vorna_mat.nota_saida (sequencial_nota_saida, codigo_empresa, numero_nota, especie, serie, data_emissao, autorizada,
       nota_saida, data_saida, situacao, codigo_cliente, sequencial_categoria_pedido) VALUES
  (6801, 1, 70115, 'NFE', '1', DATE '2026-12-05', 1, 70115, DATE '2026-12-05', 'I', 8501, 6801);
INSERT INTO vorna_ven.item_saida_produto (sequencial_item_saida, sequencial_nota_saida, sequencial_produto, quantidade) VALUES
  (6801, 6801, 6803, 2000);
INSERT INTO vorna_mat.categoria_nota_entrada (id_categoria_nota_entrada, numero, descricao, id_modelo_documento_efd,
       realizar_apontamento_ret_rem) VALUES (16, 160, 'Retorno de armazenagem', 55, 1);
INSERT INTO vorna_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, especie, serie,
       id_categoria_nota_entrada, origem, situacao, data_emissao, data_entrada, data_livro, codigo_indice, id_modelo_documento_efd,
       id_modalidade_transporte, uf, conferida, total_produtos, valor_total, observacoes) VALUES
  (6818, 1, 501, 31915, 'NFE', '1', 16, 'M', 'F', DATE '2026-12-21', DATE '2026-12-21', DATE '2026-12-21', 1, 55, 1, 'MT', 'S',
   2640, 2640, 'Retorno da ração armazenada (remessa 70115)');
INSERT INTO vorna_mat.item_entrada (id_item_entrada, sequencial_nota_entrada, codigo_material, quantidade, quantidade_und,
       quantidade_conversao, codigo_unidade_medida, unidade_entrada, valor_unitario_item, valor_mercadoria, valor_total,
       codigo_natureza_operacao, codigo_situacao_tributaria, situacao_tributaria_ipi, situacao_tributaria_pis, codigo_tipo_credito,
       codigo_base_credito, codigo_almoxarifado, nota_remessa, sequencial_nota_saida) VALUES
  (6824, 6818, 6806, 2000, 2000, 2000, 'KG', 'KG', 1.3200000000, 2640.0000, 2640.0000, 1.101, '090', '03', '70', 1, 2, 6701,
   70115, 6801);
