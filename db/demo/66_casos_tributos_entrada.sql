-- Four incoming invoices of the tax cases the item editor recalculates
-- (December 2026, company 1):
--   75001  a feed supplier under the court order that takes the highlighted
--          ICMS out of the PIS/COFINS bases (000 at 12 %: 1000 - 120 = 880);
--   75002  a category of the special regime: salt 020 with a 20 % reduction
--          and a 10 % relief under the company's benefit (reason 9, the
--          category's adjustment code; 22,2222 as the billing method E
--          computes it);
--   75003  cleaning goods from SP, 010 with ST from the document (an MVA of
--          40 %: base 3486,00 at 17 % less the own 174,30);
--   75004  diesel 060 whose ST was retained earlier, format 1: the retained
--          value is the item's ST value; PIS/COFINS 70 without credit;
--   75005  knives and boots from SP for use and consumption (CFOP 2.556, 7 %
--          there, 17 % in MT, a 2 % poverty fund): the knives split by form
--          "U" (100,00 to MT, fund 20,00), the boots by form "D" (930,00
--          grossed up to 1148,15, 148,15 less the fund: 128,15 to MT);
--   75006  feed 051 with 33,33 % deferred (80,0040) and firewood 051 deferred
--          in full.
-- Each invoice's tax rows are rebuilt from its items.
INSERT INTO vorna_mat.material (codigo_material, nome, unidade, familia, id_classificacao_fiscal) VALUES
  (75001, 'Faca de desossa 6"', 'UN', 'EPI', NULL), (75002, 'Bota de borracha cano longo', 'PAR', 'EPI', 3);
INSERT INTO vorna_mat.fornecedor (codigo_fornecedor, razao_social, nome_fantasia, tipo_pessoa, cgc, cidade, uf, situacao,
       liminar_excluir_icms_base_pis) VALUES
  (75001, 'Nutrição Animal Cerrado Ltda', 'Nutri Cerrado', 'J', '75.001.234/0001-52', 'Rondonópolis', 'MT', 'A', 1);
INSERT INTO vorna_mat.categoria_nota_entrada (id_categoria_nota_entrada, numero, descricao) VALUES
  (75, 750, 'Compra sob regime especial');
UPDATE vorna_mat.categoria_nota_entrada SET possui_regime_especial = 1, id_modelo_documento_efd = 55
 WHERE id_categoria_nota_entrada = 75;
INSERT INTO vorna_mat.categoria_ajustes_efd (id_categoria_ajustes_efd, uf, sequencial_categoria_entrada, finalidade,
       codigo_ajuste) VALUES (75001, 'MT', 75, 'ID', 'MT01000001');
UPDATE vorna_fis.empresa SET exige_beneficio_fiscal_icms = 1 WHERE codigo_empresa = 1;
INSERT INTO vorna_fis.empresa_beneficio_icms (codigo_empresa, codigo_situacao_tributaria, codigo_beneficio) VALUES
  (1, '020', 'MT750001') ON CONFLICT DO NOTHING;

INSERT INTO vorna_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, especie, serie,
       id_categoria_nota_entrada, origem, situacao, data_emissao, data_entrada, data_livro, codigo_indice,
       id_modelo_documento_efd, id_modalidade_transporte, uf, conferida, observacoes) VALUES
  (75001, 1, 75001, 41022, 'NFE', '1', 1, 'M', 'F', DATE '2026-12-21', DATE '2026-12-22', DATE '2026-12-22', 1, 55, 1, 'MT',
   'S', 'Fornecedor com liminar: ICMS fora da base de PIS/COFINS'),
  (75002, 1, 501, 31915, 'NFE', '1', 75, 'M', 'F', DATE '2026-12-22', DATE '2026-12-22', DATE '2026-12-22', 1, 55, 1, 'MT',
   'S', 'Sal mineral sob regime especial, ICMS desonerado'),
  (75003, 1, 6812, 5551, 'NFE', '2', 1, 'M', 'F', DATE '2026-12-20', DATE '2026-12-23', DATE '2026-12-23', 1, 55, 1, 'SP',
   'S', 'Detergente com ICMS ST'),
  (75004, 1, 604, 662098, 'NFE', '1', 1, 'M', 'F', DATE '2026-12-23', DATE '2026-12-23', DATE '2026-12-23', 1, 55, 3, 'MT',
   'S', 'Diesel com ICMS retido anteriormente'),
  (75005, 1, 6812, 5562, 'NFE', '2', 11, 'M', 'F', DATE '2026-12-21', DATE '2026-12-23', DATE '2026-12-23', 1, 55, 1, 'SP',
   'S', 'Facas e botas: DIFAL com fundo de combate à pobreza'),
  (75006, 1, 501, 31922, 'NFE', '1', 1, 'M', 'F', DATE '2026-12-23', DATE '2026-12-23', DATE '2026-12-23', 1, 55, 1, 'MT',
   'S', 'Ração e lenha com ICMS diferido');

INSERT INTO vorna_mat.item_entrada (id_item_entrada, sequencial_nota_entrada, codigo_material, quantidade, quantidade_und,
       valor_unitario, valor_unitario_item, valor_mercadoria, valor_total, codigo_natureza_operacao, codigo_situacao_tributaria,
       situacao_tributaria_ipi, situacao_tributaria_pis, icms, reducao_icms, base_calculo_icms, valor_icms_nfe,
       valor_icms_destacado_nfe, base_calculo_icms_st, aliquota_icms_st, valor_icms_st, formato_icms_st_retido,
       base_calculo_icms_st_retido, aliquota_icms_st_retido, valor_icms_st_retido, aliquota_percentual_pis,
       aliquota_percentual_cofins, base_calculo_pis, base_calculo_cofins, valor_pis_nfe, valor_cofins_nfe,
       possui_excecao_base_pis_cofins, deduz_icms_base_pis, deduz_icms_base_cofins, aliquota_desoneracao,
       valor_desoneracao, motivo_desoneracao_icms, cod_ajuste_icms_desonerado, possui_resolucao_icms_sefaz,
       codigo_tipo_credito, codigo_base_credito, codigo_almoxarifado) VALUES
  (750011, 75001, 6806, 1000, 1000, 1.0000, 1.0000000000, 1000.0000, 1000.0000, 1.101, '000', '03', '50', 12, 0, 1000,
   120.0000, 120.0000, 0, 0, 0, NULL, 0, 0, 0, 1.65, 7.6, 880, 880, 14.5200, 66.8800, 1, 1, 1, 0, 0, NULL, NULL, 0, 1, 2,
   6701),
  (750021, 75002, 6702, 1000, 1000, 1.0000, 1.0000000000, 1000.0000, 1000.0000, 1.101, '020', '03', '50', 12, 20, 800,
   96.0000, 96.0000, 0, 0, 0, NULL, 0, 0, 0, 1.65, 7.6, 1000, 1000, 16.5000, 76.0000, 0, 0, 0, 10, 22.2222, 9, 'MT01000001',
   1, 1, 2, 6701),
  (750031, 75003, 6805, 200, 200, 12.4500, 12.4500000000, 2490.0000, 2908.3200, 2.101, '010', '49', '50', 7, 0, 2490,
   174.3000, 174.3000, 3486, 17, 418.3200, NULL, 0, 0, 0, 1.65, 7.6, 2490, 2490, 41.0850, 189.2400, 0, 0, 0, 0, 0, NULL, NULL,
   0, 1, 2, 6701),
  (750041, 75004, 6808, 2000, 2000, 5.8900, 5.8900000000, 11780.0000, 13782.6000, 1.653, '060', '03', '70', 0, 0, 11780,
   0, 0, 0, 0, 2002.6000, 1, 11780, 17, 2002.6000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, NULL, NULL, 0, 1, 2, 6701),
  (750051, 75005, 75001, 40, 40, 25.0000, 25.0000000000, 1000.0000, 1000.0000, 2.556, '000', '49', '56', 7, 0, 1000,
   70.0000, 70.0000, 0, 0, 0, NULL, 0, 0, 0, 1.65, 7.6, 1000, 1000, 16.5000, 76.0000, 0, 0, 0, 0, 0, NULL, NULL, 0, 2, 13,
   6701),
  (750052, 75005, 75002, 20, 20, 50.0000, 50.0000000000, 1000.0000, 1000.0000, 2.556, '000', '49', '56', 7, 0, 1000,
   70.0000, 70.0000, 0, 0, 0, NULL, 0, 0, 0, 1.65, 7.6, 1000, 1000, 16.5000, 76.0000, 0, 0, 0, 0, 0, NULL, NULL, 0, 2, 13,
   6701),
  (750061, 75006, 6806, 1000, 1000, 1.0000, 1.0000000000, 1000.0000, 1000.0000, 1.101, '051', '03', '50', 12, 0, 1000,
   80.0040, 80.0040, 0, 0, 0, NULL, 0, 0, 0, 1.65, 7.6, 1000, 1000, 16.5000, 76.0000, 0, 0, 0, 0, 0, NULL, NULL, 0, 1, 2,
   6701),
  (750062, 75006, 6807, 20, 20, 100.0000, 100.0000000000, 2000.0000, 2000.0000, 1.101, '051', '03', '70', 12, 0, 2000,
   0, 0, 0, 0, 0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, NULL, NULL, 0, 1, 2, 6701);
UPDATE vorna_mat.item_entrada SET icms_diferido = 33.33 WHERE id_item_entrada = 750061;
UPDATE vorna_mat.item_entrada SET icms_diferido = 100 WHERE id_item_entrada = 750062;
-- the DIFAL tab of the knives ("U") and the boots ("D"), and their rate
-- difference as the item editor's package computes it
UPDATE vorna_mat.item_entrada
   SET forma_calculo_difal = f.forma, aliquota_estado_origem = 7, aliquota_icms_interno = 17, diferencial_aliquota = 10,
       difal_aliquota_icms_destino = 17, difal_aliquota_interestadual = 7, difal_aliquota_reducao_destino = 0,
       difal_percentual_partilha = 100, difal_percentual_pobreza = 2, difal_base_icms_destino = f.base,
       difal_valor_icms_inicio = 0, difal_valor_icms_destino = f.destino, difal_valor_combate_pobreza = 20
  FROM (VALUES (750051, 'U', 1000, 100), (750052, 'D', 1148.15, 128.15)) AS f (item, forma, base, destino)
 WHERE id_item_entrada = f.item;
UPDATE vorna_mat.item_entrada
   SET base_diferencial_aliquota = pkg_item_entrada.calcula_base_dif_aliquota(forma_calculo_difal, valor_mercadoria, 10, 7,
                                                                               17, 0, 0)
 WHERE id_item_entrada IN (750051, 750052);
UPDATE vorna_mat.item_entrada
   SET valor_diferencial_aliquota = pkg_item_entrada.calcula_valor_dif_aliquota(forma_calculo_difal, valor_mercadoria,
                                                                                base_diferencial_aliquota, 10, 17, 7)
 WHERE id_item_entrada IN (750051, 750052);
-- the DIEF operation by the CFOP and the ST value
UPDATE vorna_mat.item_entrada i
   SET operacao_st_dief = CASE WHEN coalesce(i.valor_icms_st, 0) > 0 THEN n.operacao_st_dief ELSE n.operacao_st_dief_sem END
  FROM vorna_mat.natureza_operacao n
 WHERE n.codigo_natureza_operacao = i.codigo_natureza_operacao AND i.sequencial_nota_entrada BETWEEN 75001 AND 75006;

UPDATE vorna_mat.nota_entrada n
   SET total_produtos = s.produtos, valor_ipi = s.ipi, substituicao_icms = s.st, valor_total = s.produtos + s.ipi + s.st
  FROM (SELECT sequencial_nota_entrada, sum(valor_mercadoria) AS produtos, sum(coalesce(valor_ipi_nfe, 0)) AS ipi,
               sum(valor_icms_st) AS st
          FROM vorna_mat.item_entrada GROUP BY sequencial_nota_entrada) s
 WHERE s.sequencial_nota_entrada = n.sequencial_nota_entrada AND n.sequencial_nota_entrada BETWEEN 75001 AND 75006;
SELECT count(pkg_tributacao_entrada.gera_tributacao_item(sequencial_nota_entrada))
  FROM (SELECT sequencial_nota_entrada FROM vorna_mat.nota_entrada
         WHERE sequencial_nota_entrada BETWEEN 75001 AND 75006 ORDER BY 1) n;
