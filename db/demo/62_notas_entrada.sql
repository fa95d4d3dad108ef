-- Incoming invoices of company 1 (MT) in December 2026, as the invoice list
-- shows them and the invoice editor opens them: a cattle purchase with the
-- company's own NF-e, supplies from SP and MT, diesel, use-and-consumption
-- goods, a freight CT-e, a transfer from plant 2, a customer return, and
-- invoices cancelled, denied, open, divergent (never listed), closed after a
-- written-off divergence, with change history and in a category the demo
-- user may not see. Each header's totals are its items' sums.

-- fiscal register
UPDATE vorna_fis.situacao_tributaria SET codigo_tipo_tributacao = 1, operacao = 'E'
 WHERE codigo_situacao_tributaria IN ('000', '020', '051');
UPDATE vorna_fis.situacao_tributaria SET codigo_tipo_tributacao = 3, operacao = 'E' WHERE codigo_situacao_tributaria = '090';
INSERT INTO vorna_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, diferimento, codigo_tipo_tributacao, operacao) VALUES
  ('040', 'Isenta', 0, 2, 'E'), ('041', 'Não tributada', 0, 3, 'E'), ('060', 'ICMS cobrado anteriormente por ST', 0, 5, 'E');
INSERT INTO vorna_fis.situacao_tributaria_ipi (codigo_situacao_ipi, descricao, operacao, codigo_tipo_tributacao, tributado_aliquota_zero) VALUES
  ('00', 'Entrada com recuperação de crédito', 'E', 1, 0), ('02', 'Entrada isenta', 'E', 2, 0),
  ('03', 'Entrada não tributada', 'E', 2, 0), ('49', 'Outras entradas', 'E', 3, 0), ('50', 'Saída tributada', 'S', 1, 0);
INSERT INTO vorna_fis.situacao_tributaria_pis_cofins (codigo_situacao_pis_cofins, descricao, operacao, codigo_tipo_tributacao,
       tributado_aliquota_zero, permite_pessoa_fisica) VALUES
  ('50', 'Operação com direito a crédito - receita tributada', 'E', 1, 0, 0),
  ('56', 'Operação com direito a crédito - receitas mistas', 'E', 3, 0, 0),
  ('70', 'Operação de aquisição sem direito a crédito', 'E', 2, 0, 1),
  ('73', 'Operação de aquisição a alíquota zero', 'E', 1, 1, 1),
  ('01', 'Operação tributável com alíquota básica', 'S', 1, 0, 0)
ON CONFLICT (codigo_situacao_pis_cofins) DO UPDATE SET descricao = EXCLUDED.descricao, operacao = EXCLUDED.operacao,
  codigo_tipo_tributacao = EXCLUDED.codigo_tipo_tributacao, tributado_aliquota_zero = EXCLUDED.tributado_aliquota_zero,
  permite_pessoa_fisica = EXCLUDED.permite_pessoa_fisica;
INSERT INTO vorna_mat.natureza_operacao (codigo_natureza_operacao, descricao, operacao) VALUES
  (1.101, 'Compra para industrialização', 'E'), (2.101, 'Compra para industrialização', 'E'),
  (1.152, 'Transferência para comercialização', 'E'), (1.202, 'Devolução de venda de mercadoria', 'E'),
  (1.353, 'Aquisição de serviço de transporte', 'E'), (1.653, 'Compra de combustível para consumo', 'E'),
  (2.556, 'Compra de material para uso ou consumo', 'E'), (5.101, 'Venda de produção do estabelecimento', 'S');
INSERT INTO vorna_fis.tipo_credito_pis_cofins (codigo_credito, descricao) VALUES
  (1, 'Alíquota básica'), (2, 'Alíquotas diferenciadas'), (6, 'Presumido da agroindústria');
INSERT INTO vorna_fis.tipo_credito_cfop (codigo_natureza_operacao, codigo_tipo_credito) VALUES
  (1.101, 1), (1.101, 6), (2.101, 1), (1.353, 1), (1.653, 1), (1.152, 1), (1.202, 1), (2.556, 2);
INSERT INTO vorna_fis.base_credito_pis_cofins (codigo_credito, descricao) VALUES
  (2, 'Aquisição de bens utilizados como insumo'), (3, 'Aquisição de serviços utilizados como insumo'),
  (12, 'Devolução de vendas'), (13, 'Outras operações com direito a crédito'), (14, 'Atividade de transporte');
INSERT INTO vorna_fis.base_credito_cfop (codigo_natureza_operacao, codigo_base_credito) VALUES
  (1.101, 2), (2.101, 2), (1.653, 2), (1.353, 14), (1.202, 12), (1.152, 13), (2.556, 13);
INSERT INTO vorna_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm, descricao, forma_calculo_difal, possui_excecao_regra_difal) VALUES
  (1, '01022990', 'Bovinos vivos', 'U', 0), (2, '48191000', 'Caixas de papel', 'U', 0),
  (3, '39232190', 'Sacos de plástico', 'D', 1), (4, '27101921', 'Óleo diesel', 'U', 0);
INSERT INTO vorna_mat.estado (uf, nome, codigo_orgao_sefaz) VALUES
  ('MT', 'Mato Grosso', 51), ('SP', 'São Paulo', 35), ('GO', 'Goiás', 52), ('MS', 'Mato Grosso do Sul', 50), ('DF', 'Distrito Federal', 53)
ON CONFLICT (uf) DO UPDATE SET codigo_orgao_sefaz = EXCLUDED.codigo_orgao_sefaz;
INSERT INTO vorna_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao, possui_chave_acesso) VALUES
  (1, '01', 'Nota Fiscal modelo 1/1A', 0), (55, '55', 'Nota Fiscal Eletrônica', 1), (57, '57', 'Conhecimento de Transporte Eletrônico', 1);
INSERT INTO vorna_mat.modalidade_transporte (id_modalidade_transporte, codigo_modalidade_transporte, descricao, utiliza_placa) VALUES
  (1, '0', 'Por conta do emitente', 1), (2, '1', 'Por conta do destinatário', 1), (3, '9', 'Sem frete', 0);
INSERT INTO vorna_mat.nota_entrada_parametros (codigo_empresa, mascara_numero_documento) VALUES (1, '000000000')
ON CONFLICT DO NOTHING;

-- materials of the items
INSERT INTO vorna_mat.material (codigo_material, nome, unidade, familia, id_classificacao_fiscal) VALUES
  (6801, 'Boi gordo para abate', 'CB', 'Gado', 1), (6802, 'Vaca gorda para abate', 'CB', 'Gado', 1),
  (6803, 'Saco plástico 60x90 (caixa c/ 1.000)', 'CX', 'Embalagens', 3), (6804, 'Tripa natural salgada', 'KG', 'Envoltórios', NULL),
  (6805, 'Detergente alcalino clorado', 'L', 'Limpeza', NULL), (6806, 'Ração de confinamento', 'KG', 'Nutrição animal', NULL),
  (6807, 'Lenha de eucalipto', 'M3', 'Combustíveis', NULL), (6808, 'Óleo diesel S10', 'L', 'Combustíveis', 4),
  (6809, 'Luva nitrílica', 'PAR', 'EPI', NULL), (6810, 'Carne bovina desossada', 'KG', 'Produtos', NULL);
UPDATE vorna_mat.material SET id_classificacao_fiscal = 2 WHERE codigo_material = 6701;

-- suppliers of SP and the rural property of producer 503 (in Goiás)
INSERT INTO vorna_mat.fornecedor (codigo_fornecedor, razao_social, nome_fantasia, tipo_pessoa, cgc, cidade, uf, situacao) VALUES
  (6811, 'Embalagens Paulistas Indústria Ltda', 'Embalagens Paulistas', 'J', '61.585.865/0001-51', 'Campinas', 'SP', 'A'),
  (6812, 'Suprimentos Industriais Tietê Ltda', 'Tietê Suprimentos', 'J', '43.708.379/0001-00', 'São Paulo', 'SP', 'A');
INSERT INTO vorna_pec.propriedade_rural (id_propriedade_rural, descricao, codigo_fornecedor, cep) VALUES
  (6801, 'Fazenda São João', 503, '74003-010');

-- categories: cattle (own-issue NF-e), use and consumption, freight, transfer, customer return, board-only
INSERT INTO vorna_mat.categoria_nota_entrada (id_categoria_nota_entrada, numero, descricao) VALUES
  (10, 100, 'Compra de gado para abate'), (11, 110, 'Material de uso e consumo'), (12, 120, 'Frete sobre compras'),
  (13, 130, 'Transferência entre plantas'), (14, 140, 'Devolução de cliente'), (15, 150, 'Compras da diretoria');
UPDATE vorna_mat.categoria_nota_entrada SET id_modelo_documento_efd = 55;
UPDATE vorna_mat.categoria_nota_entrada SET id_modelo_documento_efd = 57 WHERE id_categoria_nota_entrada = 12;
UPDATE vorna_mat.categoria_nota_entrada SET objeto_custo_item_nota_entrada = 1 WHERE id_categoria_nota_entrada = 11;
UPDATE vorna_mat.categoria_nota_entrada SET nota_transferencia_icms = 1, atualiza_estoque_entrada = 'N' WHERE id_categoria_nota_entrada = 13;
UPDATE vorna_mat.categoria_nota_entrada SET devolucao = 1, imprime_nota_devolucao = 1, solicitar_boletim_ocorrencia = 1
 WHERE id_categoria_nota_entrada = 14;
UPDATE vorna_mat.categoria_nota_entrada SET utiliza_permissao_usuario = 1 WHERE id_categoria_nota_entrada = 15;
INSERT INTO vorna_mat.categoria_entrada_usuario (sequencial_categoria_entrada, usuario) VALUES (15, 'JFERRAZ');

-- the company's own NF-e of the cattle purchase, and a supplier's NF-e with a correction letter
INSERT INTO vorna_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, especie, serie, numero, situacao, emitente, forma_emissao,
       chave_acesso, usuario_criacao, data_criacao) VALUES
  (6801, 1, 'NFE', '3', 18450, 'A', 0, 1, NULL, 'OPERADOR', TIMESTAMP '2026-12-14 07:42:00'),
  (6802, 1, 'NFE', '1', 88213, 'A', 1, NULL, NULL, 'OPERADOR', TIMESTAMP '2026-12-15 10:05:00');
INSERT INTO vorna_nfe.nota_fiscal_cce (id_nota_fiscal_cce, id_nota_fiscal, sequencia, correcao, data) VALUES
  (6801, 6802, 1, 'Peso bruto correto: 1.250 kg', TIMESTAMP '2026-12-16 09:00:00');

-- the invoices
INSERT INTO vorna_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, codigo_cliente, nota_entrada, especie,
       serie, id_categoria_nota_entrada, origem, situacao, data_emissao, data_entrada, data_livro, codigo_indice, id_nota_fiscal,
       id_modelo_documento_efd, id_propriedade_rural, sequencial_transportadora, id_modalidade_transporte, uf, conferida,
       observacoes) VALUES
  (6801, 1, 503, NULL, 18450, 'NFE', '3', 10, 'M', 'F', DATE '2026-12-14', DATE '2026-12-14', DATE '2026-12-14', 1, 6801, 55, 6801, NULL, 2, 'MT', 'S',
   'Compra de 40 cabeças para abate'),
  (6802, 1, 6811, NULL, 88213, 'NFE', '1', 2, 'M', 'F', DATE '2026-12-12', DATE '2026-12-15', DATE '2026-12-15', 1, 6802, 55, NULL, NULL, 1, 'SP', 'S', NULL),
  (6803, 1, 501, NULL, 31877, 'NFE', '1', 1, 'M', 'F', DATE '2026-12-16', DATE '2026-12-16', DATE '2026-12-16', 1, NULL, 55, NULL, NULL, 1, 'MT', 'S', NULL),
  (6804, 1, 604, NULL, 662014, 'NFE', '1', 1, 'M', 'F', DATE '2026-12-17', DATE '2026-12-17', DATE '2026-12-17', 1, NULL, 55, NULL, NULL, 3, 'MT', 'S', NULL),
  (6805, 1, 6812, NULL, 5521, 'NFE', '2', 11, 'M', 'F', DATE '2026-12-15', DATE '2026-12-18', DATE '2026-12-18', 1, NULL, 55, NULL, NULL, 1, 'SP', 'S', NULL),
  (6806, 1, 502, NULL, 90412, 'CTE', '1', 12, 'F', 'F', DATE '2026-12-15', DATE '2026-12-15', DATE '2026-12-15', 1, NULL, 57, NULL, NULL, 1, 'MT', 'S', NULL),
  (6807, 1, NULL, NULL, 44120, 'NFE', '1', 13, 'R', 'F', DATE '2026-12-18', DATE '2026-12-19', DATE '2026-12-19', 1, NULL, 55, NULL, NULL, 1, 'MT', 'S',
   'Transferência da planta de Rondonópolis'),
  (6808, 1, NULL, 801, 1207, 'NFE', '1', 14, 'D', 'F', DATE '2026-12-20', DATE '2026-12-21', DATE '2026-12-21', 1, NULL, 55, NULL, NULL, 3, 'MT', 'S',
   'Devolução parcial do pedido 5512'),
  (6809, 1, 501, NULL, 31890, 'NFE', '1', 1, 'M', 'C', DATE '2026-12-16', DATE '2026-12-16', DATE '2026-12-16', 1, NULL, 55, NULL, NULL, 1, 'MT', 'N', NULL),
  (6810, 1, 6811, NULL, 88240, 'NFE', '1', 2, 'M', 'R', DATE '2026-12-17', DATE '2026-12-17', DATE '2026-12-17', 1, NULL, 55, NULL, NULL, 1, 'SP', 'N', NULL),
  (6811, 1, 501, NULL, 31901, 'NFE', '1', 1, 'M', 'A', DATE '2026-12-22', DATE '2026-12-22', DATE '2026-12-22', 1, NULL, 55, NULL, NULL, 1, 'MT', 'N', NULL),
  (6812, 1, 6811, NULL, 88255, 'NFE', '1', 2, 'M', 'D', DATE '2026-12-22', DATE '2026-12-22', DATE '2026-12-22', 1, NULL, 55, NULL, NULL, 1, 'SP', 'N', NULL),
  (6813, 1, 6812, NULL, 5530, 'NFE', '2', 11, 'M', 'F', DATE '2026-12-19', DATE '2026-12-22', DATE '2026-12-22', 1, NULL, 55, NULL, NULL, 1, 'SP', 'S', NULL),
  (6814, 1, 501, NULL, 31860, 'NFE', '1', 1, 'M', 'F', DATE '2026-12-11', DATE '2026-12-11', DATE '2026-12-11', 1, NULL, 55, NULL, NULL, 1, 'MT', 'S', NULL),
  (6815, 1, 6812, NULL, 5540, 'NFE', '2', 15, 'M', 'F', DATE '2026-12-19', DATE '2026-12-19', DATE '2026-12-19', 1, NULL, 55, NULL, NULL, 1, 'SP', 'S', NULL);
-- closed by writing its divergence off
UPDATE vorna_mat.nota_entrada SET data_baixa_divergencia = TIMESTAMP '2026-12-23 14:10:00', usuario_baixa_divergencia = 'OPERADOR',
       justificativa_baixa_divergen = 'Diferença de preço aceita pelo comprador'
 WHERE sequencial_nota_entrada = 6813;
-- the payables' invoices are listed too
UPDATE vorna_mat.nota_entrada SET codigo_indice = 1, id_categoria_nota_entrada = COALESCE(id_categoria_nota_entrada, 1),
       data_livro = COALESCE(data_livro, data_entrada), situacao = COALESCE(situacao, 'F'), id_modelo_documento_efd = 55,
       origem = COALESCE(origem, 'M')
 WHERE sequencial_nota_entrada IN (6501, 7001, 7002);

INSERT INTO vorna_pec.item_especie_nota (id_item_especie_nota, sequencial_nota_entrada, especie, quantidade, peso, valor) VALUES
  (6801, 6801, 'Boi', 30, 15900.0000, 216000.0000), (6802, 6801, 'Vaca', 10, 4300.0000, 49500.0000);
INSERT INTO vorna_mat.entrada_transferencia (id_entrada_transferencia, sequencial_nota_entrada, sequencial_nota_saida) VALUES (6801, 6807, NULL);
INSERT INTO vorna_ven.devolucao_cliente (id_devolucao_cliente, sequencial_nota_entrada, codigo_cliente, data) VALUES
  (6801, 6808, 801, DATE '2026-12-21');
INSERT INTO vorna_mat.historico_alteracao_nf_entrada (id_historico_alteracao, sequencial_nota_entrada, data, usuario, nome_tabela,
       nome_campo, valor_anterior, valor_novo) VALUES
  (6801, 6814, TIMESTAMP '2026-12-12 08:15:00', 'OPERADOR', 'NOTA_ENTRADA', 'DATA_ENTRADA', '10/12/2026', '11/12/2026'),
  (6802, 6814, TIMESTAMP '2026-12-12 08:16:00', 'OPERADOR', 'ITEM_ENTRADA', 'VALOR_UNITARIO', '2,1500', '2,1000');

-- items: key, invoice, material, quantity, unit price, goods value, CFOP, ICMS CST, IPI CST, PIS/COFINS CST,
-- ICMS rate and value, deferral, reduction, IPI rate and value, ICMS-ST value, PIS/COFINS rates and values
INSERT INTO vorna_mat.item_entrada (id_item_entrada, sequencial_nota_entrada, codigo_material, quantidade, quantidade_und,
       valor_unitario, valor_unitario_item, valor_mercadoria, valor_total, codigo_natureza_operacao, codigo_situacao_tributaria,
       situacao_tributaria_ipi, situacao_tributaria_pis, icms, base_calculo_icms, valor_icms_nfe, icms_diferido, reducao_icms, ipi,
       valor_ipi_nfe, valor_ipi, valor_icms_st, aliquota_percentual_pis, aliquota_percentual_cofins, valor_pis_nfe, valor_cofins_nfe,
       codigo_tipo_credito, codigo_base_credito, codigo_almoxarifado) VALUES
  -- cattle from producer 503: ICMS deferred
  (6801, 6801, 6801, 30, 30, 7200.0000, 7200.0000000000, 216000.0000, 216000.0000, 1.101, '051', '03', '73', 12, 216000, 0, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 6, 2, 6701),
  (6802, 6801, 6802, 10, 10, 4950.0000, 4950.0000000000, 49500.0000, 49500.0000, 1.101, '051', '03', '73', 12, 49500, 0, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 6, 2, 6701),
  -- packaging, casings and cleaning goods from SP: IPI on the bags, ST on the detergent
  (6803, 6802, 6803, 10, 10000, 345.0000, 345.0000000000, 3450.0000, 3657.0000, 2.101, '000', '00', '50', 7, 3450, 241.50, 0, 0, 6, 207.00, 207.00, 0, 1.65, 7.6, 56.93, 262.20, 1, 2, 6701),
  (6804, 6802, 6804, 250, 250, 38.9000, 38.9000000000, 9725.0000, 9725.0000, 2.101, '000', '49', '50', 7, 9725, 680.75, 0, 0, 0, 0, 0, 0, 1.65, 7.6, 160.46, 739.10, 1, 2, 6701),
  (6805, 6802, 6805, 200, 200, 12.4500, 12.4500000000, 2490.0000, 2801.2500, 2.101, '060', '49', '50', 0, 0, 0, 0, 0, 0, 0, 0, 311.25, 1.65, 7.6, 41.09, 189.24, 1, 2, 6701),
  (6806, 6802, 6701, 1200, 1200, 2.1500, 2.1500000000, 2580.0000, 2580.0000, 2.101, '000', '49', '50', 7, 2580, 180.60, 0, 0, 0, 0, 0, 0, 1.65, 7.6, 42.57, 196.08, 1, 2, 6701),
  -- feed, salt and firewood from 501
  (6807, 6803, 6806, 18000, 18000, 1.3200, 1.3200000000, 23760.0000, 23760.0000, 1.101, '040', '03', '50', 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.65, 7.6, 392.04, 1805.76, 1, 2, 6701),
  (6808, 6803, 6702, 4000, 4000, 2.8000, 2.8000000000, 11200.0000, 11200.0000, 1.101, '040', '03', '50', 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.65, 7.6, 184.80, 851.20, 1, 2, 6701),
  (6809, 6803, 6807, 60, 60, 95.0000, 95.0000000000, 5700.0000, 5700.0000, 1.101, '090', '03', '70', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 6701),
  -- diesel from the filling station: reduced base and deferral
  (6810, 6804, 6808, 5000, 5000, 5.8900, 5.8900000000, 29450.0000, 29450.0000, 1.653, '020', '03', '50', 17, 17670, 1501.95, 50, 40, 0, 0, 0, 0, 1.65, 7.6, 485.93, 2238.20, 1, 2, 6701),
  -- use and consumption from SP (the rate difference is paid in MT)
  (6811, 6805, 6809, 300, 300, 4.7500, 4.7500000000, 1425.0000, 1425.0000, 2.556, '000', '49', '56', 7, 1425, 99.75, 0, 0, 0, 0, 0, 0, 1.65, 7.6, 23.51, 108.30, 2, 13, 6701),
  -- freight CT-e from 502
  (6812, 6806, 6806, 1, 1, 4800.0000, 4800.0000000000, 4800.0000, 4800.0000, 1.353, '000', '49', '50', 12, 4800, 576.00, 0, 0, 0, 0, 0, 0, 1.65, 7.6, 79.20, 364.80, 1, 14, 6701),
  -- transfer from plant 2
  (6813, 6807, 6810, 12000, 12000, 24.5000, 24.5000000000, 294000.0000, 294000.0000, 1.152, '090', '49', '50', 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.65, 7.6, 4851.00, 22344.00, 1, 13, 6701),
  -- the customer return
  (6814, 6808, 6810, 180, 180, 31.2000, 31.2000000000, 5616.0000, 5616.0000, 1.202, '000', '49', '50', 12, 5616, 673.92, 0, 0, 0, 0, 0, 0, 1.65, 7.6, 92.66, 426.82, 1, 12, 6701),
  -- the others: cancelled, denied, open, divergent, closed after a written-off divergence, with history, board-only
  (6815, 6809, 6806, 1000, 1000, 1.3200, 1.3200000000, 1320.0000, 1320.0000, 1.101, '040', '03', '50', 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.65, 7.6, 21.78, 100.32, 1, 2, 6701),
  (6816, 6810, 6803, 2, 2000, 345.0000, 345.0000000000, 690.0000, 731.4000, 2.101, '000', '00', '50', 7, 690, 48.30, 0, 0, 6, 41.40, 41.40, 0, 1.65, 7.6, 11.39, 52.44, 1, 2, 6701),
  (6817, 6811, 6806, 500, 500, 1.3200, 1.3200000000, 660.0000, 660.0000, 1.101, '040', '03', '50', 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.65, 7.6, 10.89, 50.16, 1, 2, 6701),
  (6818, 6812, 6803, 3, 3000, 352.0000, 352.0000000000, 1056.0000, 1119.3600, 2.101, '000', '00', '50', 7, 1056, 73.92, 0, 0, 6, 63.36, 63.36, 0, 1.65, 7.6, 17.42, 80.26, 1, 2, 6701),
  (6819, 6813, 6809, 200, 200, 4.9000, 4.9000000000, 980.0000, 980.0000, 2.556, '000', '49', '56', 7, 980, 68.60, 0, 0, 0, 0, 0, 0, 1.65, 7.6, 16.17, 74.48, 2, 13, 6701),
  (6820, 6814, 6806, 9000, 9000, 2.1000, 2.1000000000, 18900.0000, 18900.0000, 1.101, '040', '03', '50', 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.65, 7.6, 311.85, 1436.40, 1, 2, 6701),
  (6821, 6815, 6809, 100, 100, 5.1000, 5.1000000000, 510.0000, 510.0000, 2.556, '000', '49', '56', 7, 510, 35.70, 0, 0, 0, 0, 0, 0, 1.65, 7.6, 8.42, 38.76, 2, 13, 6701);

-- each header's totals are its items' sums
UPDATE vorna_mat.nota_entrada n
   SET total_produtos = s.produtos, valor_ipi = s.ipi, substituicao_icms = s.st, valor_total = s.produtos + s.ipi + s.st
  FROM (SELECT sequencial_nota_entrada, sum(valor_mercadoria) AS produtos, sum(valor_ipi_nfe) AS ipi, sum(valor_icms_st) AS st
          FROM vorna_mat.item_entrada GROUP BY sequencial_nota_entrada) s
 WHERE s.sequencial_nota_entrada = n.sequencial_nota_entrada AND n.sequencial_nota_entrada BETWEEN 6801 AND 6815;
