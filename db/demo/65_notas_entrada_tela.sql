-- What the incoming-invoice list screen and the invoice editor's tax pages
-- show: the other-tax kinds (IRRF and INSS reported with a withholding code,
-- the cattle purchase's three fixed-rate withholdings, one kind limited to
-- the cattle category), a cattle purchase of 124.000,00 with its Funrural
-- 1,2 %, RAT 0,1 % and SENAR 0,2 % withheld, the price divergences of the
-- invoice closed by a write-off, one and two correction letters, the
-- own-issue NF-e's events and the supplies invoice's change history.

INSERT INTO vorna_fis.tipo_imposto (codigo_tipo_imposto, descricao, entrada, retencao_fonte, incluir_dirf,
       tipo_aliquota_imp_retencao, aliquota_fixa_imp_retencao, permitir_todas_categorias) VALUES
  (5, 'IRRF', 1, 1, 1, 'V', NULL, 1),
  (6, 'INSS', 1, 1, 1, 'V', NULL, 1),
  (7, 'CSRF (PIS/COFINS/CSLL)', 1, 1, 1, 'F', 4.65, 1),
  (20, 'FUNRURAL', 1, 1, 0, 'F', 1.2, 1),
  (21, 'RAT', 1, 1, 0, 'F', 0.1, 1),
  (22, 'SENAR', 1, 1, 0, 'F', 0.2, 1),
  (23, 'FUNDO PECUÁRIO ESTADUAL', 1, 0, 0, 'F', 0.5, 0),
  (24, 'TAXA DE INSPEÇÃO', 1, 0, 0, 'V', NULL, NULL),
  (30, 'IVA', 1, 0, 0, 'V', NULL, 1);
INSERT INTO vorna_fis.pais_tipo_imposto (id_pais, codigo_tipo_imposto) VALUES
  (1, 5), (1, 6), (1, 7), (1, 20), (1, 21), (1, 22), (1, 23), (1, 24), (2, 30), (2, 1), (2, 2);
-- the state fund serves cattle purchases only
INSERT INTO vorna_fis.tipo_imposto_categoria_entrada (codigo_tipo_imposto, sequencial_categoria_entrada) VALUES (23, 10);
INSERT INTO vorna_fis.tipo_retencao_irrf (id_tipo_retencao_irrf, codigo_retencao, descricao) VALUES
  (6801, '1708', 'IRRF - Remuneração de serviços profissionais'),
  (6802, '8045', 'IRRF - Comissões e corretagens'),
  (6803, '5952', 'Retenção de PIS/COFINS/CSLL'),
  (6804, '1162', 'INSS - Retenção sobre cessão de mão de obra')
  ON CONFLICT DO NOTHING;
INSERT INTO vorna_fis.tipo_imposto_ret_permitido (codigo_tipo_imposto, id_tipo_retencao_irrf) VALUES
  (5, 6801), (5, 6802), (6, 6804), (7, 6803);

-- the cattle purchase: 20 steers from producer 503, the company's own entry NF-e
INSERT INTO vorna_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, especie, serie, numero, situacao, emitente, forma_emissao,
       tipo_documento, usuario_criacao, data_criacao) VALUES
  (6851, 1, 'NFE', '3', 18462, 'A', 0, 1, 0, 'OPERADOR', TIMESTAMP '2026-12-21 06:55:00');
INSERT INTO vorna_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, especie, serie,
       id_categoria_nota_entrada, origem, situacao, data_emissao, data_entrada, data_livro, codigo_indice, id_nota_fiscal,
       id_modelo_documento_efd, id_propriedade_rural, id_modalidade_transporte, uf, conferida, total_produtos, valor_total,
       observacoes) VALUES
  (6851, 1, 503, 18462, 'NFE', '3', 10, 'M', 'F', DATE '2026-12-21', DATE '2026-12-21', DATE '2026-12-21', 1, 6851, 55, 6801, 2,
   'MT', 'S', 124000, 124000, 'Compra de 20 novilhos para abate');
INSERT INTO vorna_mat.item_entrada (id_item_entrada, sequencial_nota_entrada, codigo_material, quantidade, quantidade_und,
       valor_unitario, valor_unitario_item, valor_mercadoria, valor_total, codigo_natureza_operacao, codigo_situacao_tributaria,
       situacao_tributaria_ipi, situacao_tributaria_pis, icms, base_calculo_icms, valor_icms_nfe, icms_diferido, codigo_tipo_credito,
       codigo_base_credito, codigo_almoxarifado) VALUES
  (6851, 6851, 6801, 20, 20, 6200.0000, 6200.0000000000, 124000.0000, 124000.0000, 1.101, '051', '03', '73', 12, 124000, 0, 100,
   6, 2, 6701);
INSERT INTO vorna_pec.item_especie_nota (id_item_especie_nota, sequencial_nota_entrada, especie, quantidade, peso, valor,
       codigo_natureza_operacao) VALUES (6851, 6851, 'Novilho', 20, 9300.0000, 124000.0000, 1.101);
UPDATE vorna_pec.item_especie_nota SET codigo_natureza_operacao = 1.101 WHERE sequencial_nota_entrada = 6801;
-- a description item of the first cattle purchase: the cattle's freight
INSERT INTO vorna_pec.item_descricao_nota (id_item_descricao_nota, sequencial_nota_entrada, descricao, codigo_natureza_operacao,
       valor) VALUES (6801, 6801, 'Frete do gado até a planta', 1.353, 1850.0000);
SELECT pkg_tributacao_entrada.gera_tributacao_item(6851);
-- its withholdings: base 124.000,00 at the kinds' fixed rates
INSERT INTO vorna_fis.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, codigo_tipo_imposto,
       codigo_tipo_tributacao, codigo_natureza_operacao, aliquota, base_calculo, imposto_creditado, destacado) VALUES
  (nextval('vorna_fis.sq_tributacao_entrada'), 6851, 20, 1, 1.101, 1.2, 124000, 1488.00, '0'),
  (nextval('vorna_fis.sq_tributacao_entrada'), 6851, 21, 1, 1.101, 0.1, 124000, 124.00, '0'),
  (nextval('vorna_fis.sq_tributacao_entrada'), 6851, 22, 1, 1.101, 0.2, 124000, 248.00, '0');
-- the freight CT-e's income tax withheld, reported under code 8045
INSERT INTO vorna_fis.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, codigo_tipo_imposto,
       codigo_tipo_tributacao, codigo_natureza_operacao, aliquota, base_calculo, imposto_creditado, destacado, codigo_retencao,
       id_tipo_retencao_irrf) VALUES
  (nextval('vorna_fis.sq_tributacao_entrada'), 6806, 5, 1, 1.353, 1.5, 4800, 72.00, '1', '8045', 6802);

-- the price divergences of the invoice closed by writing them off
INSERT INTO vorna_mat.nota_entrada_divergencia (id_nota_entrada_divergencia, sequencial_nota_entrada, descricao, valor_a,
       valor_b, tipo) VALUES
  (6801, 6813, 'Preço unitário da nota acima do pedido de compra (item 1)', 4.9500, 4.7500, 'P'),
  (6802, 6813, 'Valor total da nota acima do pedido de compra', 1485.0000, 1425.0000, 'P');

-- correction letters: two on the own cattle NF-e (the supplier's NF-e has one), one on the new purchase
INSERT INTO vorna_nfe.nota_fiscal_cce (id_nota_fiscal_cce, id_nota_fiscal, sequencia, correcao, data) VALUES
  (6802, 6801, 1, 'Placa do veículo transportador: QBX-4F21', TIMESTAMP '2026-12-14 09:30:00'),
  (6803, 6801, 2, 'Peso líquido total: 20.200 kg', TIMESTAMP '2026-12-14 10:05:00'),
  (6804, 6851, 1, 'Inscrição estadual do produtor corrigida', TIMESTAMP '2026-12-21 08:10:00');
-- the own NF-e's events at the authority
INSERT INTO vorna_nfe.nota_fiscal_evento (id_nota_fiscal_evento, id_nota_fiscal, tipo_evento, descricao_evento, sequencia,
       data_evento, protocolo, codigo_status, motivo) VALUES
  (6801, 6801, '110110', 'Carta de Correção', 1, TIMESTAMP '2026-12-14 09:30:12', '151260000018451', 135,
   'Evento registrado e vinculado a NF-e'),
  (6802, 6801, '110110', 'Carta de Correção', 2, TIMESTAMP '2026-12-14 10:05:40', '151260000018452', 135,
   'Evento registrado e vinculado a NF-e'),
  (6803, 6851, '110110', 'Carta de Correção', 1, TIMESTAMP '2026-12-21 08:10:33', '151260000018533', 135,
   'Evento registrado e vinculado a NF-e');

-- a later change of the closed supplies invoice
INSERT INTO vorna_mat.historico_alteracao_nf_entrada (id_historico_alteracao, sequencial_nota_entrada, data, usuario, nome_tabela,
       nome_campo, valor_anterior, valor_novo) VALUES
  (6803, 6803, TIMESTAMP '2026-12-17 15:40:00', 'OPERADOR', 'NOTA_ENTRADA', 'OBSERVACOES', NULL, 'Sal mineral conferido'),
  (6804, 6803, TIMESTAMP '2026-12-17 15:40:00', 'OPERADOR', 'ITEM_ENTRADA', 'CODIGO_ALMOXARIFADO', '6702', '6701');
