-- Beef traceability (SafeTrace) for company 7: load manifest 9740 carries
-- order 9741 of client 9741, who subscribes the service, with two boxes of
-- production table 97410; the table deboned one quarter of slaughter record
-- 9744 (farm 9746) and a cut re-processed from table 97420, which deboned the
-- other side. The documents go through the sending plug-in that
-- ERP_SAFETRACE_PLUGIN names (erp-host's demo uses its built stand-in).
UPDATE vorna_ven.parametros SET integra_safe_trace = 1,
  url_safe_trace = 'https://127.0.0.1:8443/safetrace/LeitorCarnesWS', usuario_safe_trace = 'frigorifico-demo',
  senha_safe_trace = 'demo-safetrace', destinatario_safe_trace = 'qualidade@frigorifico.exemplo'
  WHERE codigo_empresa = 7;
UPDATE vorna_fis.empresa SET sif = '2481' WHERE codigo_empresa = 7;
UPDATE vorna_fin.cidade SET latitude = '-15.5439', longitude = '-55.1626' WHERE id_cidade = 9970;
INSERT INTO vorna_ven.romaneio (sequencial_romaneio, codigo_empresa, status_monitoramento, data) VALUES
  (9740, 7, NULL, TIMESTAMP '2026-12-28 07:00:00');
INSERT INTO vorna_fin.cliente (codigo_cliente, razao_social, cgc, cidade, uf, ativo_safe_trace) VALUES
  (9741, 'Empório Carnes Nobres Ltda', '05777888000166', 'Cuiabá', 'MT', 1);
INSERT INTO vorna_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, sequencial_romaneio,
  situacao) VALUES (9741, 9741, 7, 9741, 9740, 'F');
INSERT INTO vorna_mat.nota_saida (sequencial_nota_saida, codigo_empresa, numero_nota, nota_saida, especie, serie,
  data_emissao, codigo_cliente, sequencial_pedido, sequencial_romaneio) VALUES
  (97401, 7, 97401, 97401, 'NF', '1', DATE '2026-12-28', 9741, 9741, 9740);
INSERT INTO vorna_ven.produto_ean (codigo_empresa, codigo_produto, padrao, ean) VALUES (7, 9101, '13', '7894900011517');
INSERT INTO vorna_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, codigo_produto) VALUES
  (974101, 9741, 9101);
INSERT INTO vorna_ven.familia_produto (id_familia_produto, descricao) VALUES (9741, 'TRASEIRO'), (9742, 'DIANTEIRO');
INSERT INTO vorna_ven.produto (codigo_produto, descricao, id_familia_produto) VALUES
  (9741, 'TRASEIRO BOVINO', 9741), (9742, 'DIANTEIRO BOVINO', 9742);
INSERT INTO vorna_pec.grupo_especie (id_grupo_especie, descricao) VALUES (9741, 'BOVINO');
INSERT INTO vorna_pec.acabamento (id_acabamento, descricao) VALUES (9741, 'Mediana');
INSERT INTO vorna_pec.propriedade_rural (id_propriedade_rural, descricao, cep, nirf, numero_car, cnpj_propriedade)
  VALUES (9746, 'Fazenda Boa Esperança', '78840-000', '8765432-1', 'MT-5102637-9F8E', '06999888000155');
INSERT INTO vorna_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, id_propriedade_rural, data_ordem)
  VALUES (9746, 7, 9746, DATE '2026-12-15');
INSERT INTO vorna_pec.nota_produtor (id_ordem_compra_gado, numero_nota) VALUES (9746, 4410);
INSERT INTO vorna_pec.recepcao_gado (id_recepcao_gado, id_ordem_compra_gado, numero_gta, id_grupo_especie) VALUES
  (9746, 9746, 5100123, 9741);
INSERT INTO vorna_pec.lote_abate (id_lote_abate, data, sequencia, id_ordem_compra_gado) VALUES
  (9745, DATE '2026-12-18', 3, 9746);
INSERT INTO vorna_pec.registro_abate (id_registro_abate, id_lote_abate, sequencia_abate, sexo, qtde_dentes,
  codigo_empresa) VALUES (9744, 9745, 12, 'M', 4, 7);
INSERT INTO vorna_pec.pesagem_carcaca (id_registro_abate, peso_primeira_banda, peso_segunda_banda, id_acabamento)
  VALUES (9744, 128.400, 127.900, 9741);
INSERT INTO vorna_pec.quarteamento (id_quarteamento, id_registro_abate, banda) VALUES (9743, 9744, 1), (9747, 9744, 2);
INSERT INTO vorna_pcp.lote_entrada (id_lote_entrada, codigo_produto, numero_caixa, palete_expedicao, codigo_sif,
  data_abate, data_producao, id_tabela_pcp, id_quarteamento) VALUES
  (9741, 9101, 'CX97410001', 'PL-12', '2481', DATE '2026-12-18', TIMESTAMP '2026-12-20 06:30:00', 97410, NULL),
  (9742, 9101, 'CX97410002', 'PL-12', '2481', DATE '2026-12-18', TIMESTAMP '2026-12-20 06:45:00', 97410, NULL),
  (9743, 9741, NULL, NULL, '2481', DATE '2026-12-18', NULL, NULL, 9743),
  (9748, 9742, NULL, NULL, '2481', DATE '2026-12-18', NULL, 97420, NULL),
  (9749, 9742, NULL, NULL, '2481', DATE '2026-12-18', NULL, NULL, 9747);
INSERT INTO vorna_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, id_lote_entrada, peso) VALUES
  (9741, 974101, 9741, 24.350), (9742, 974101, 9742, 23.905);
INSERT INTO vorna_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, data_criacao) VALUES
  (97410, 7, TIMESTAMP '2026-12-19 04:30:00'), (97420, 7, TIMESTAMP '2026-12-19 04:00:00');
INSERT INTO vorna_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_produto) VALUES
  (974100, 97410, 9101), (974200, 97420, 9742);
INSERT INTO vorna_pcp.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, id_lote_entrada, data_desossa) VALUES
  (97411, 974100, 9743, TIMESTAMP '2026-12-19 05:00:00'),
  (97412, 974100, 9748, TIMESTAMP '2026-12-19 05:20:00'),
  (97421, 974200, 9749, TIMESTAMP '2026-12-19 04:10:00');
