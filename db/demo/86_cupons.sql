-- Point-of-sale coupons of the matrix's factory shop (its address, postal
-- code, city and state registration as the documents carry them; every
-- key of the demo passes its check digit and agrees with its document,
-- numeric code other than the number): the points of sale's
-- middleware settings (the demo's fake, as the manager's), coupons in every
-- situation on two points of sale, and payment forms with and without the
-- SEFAZ store-credit code 05.
INSERT INTO vorna_pdv.empresa (codigo_empresa, razao_social, cgc, nome_fantasia, endereco, numero, bairro, cep, fone,
                               inscricao_estadual, regime_tributario) VALUES
  (1, 'Frigorífico Serra Azul Ltda', '12.457.836/0001-07', 'Serra Azul Loja de Fábrica', 'Rua Barão de Melgaço',
   '1200', 'Centro', '78005-100', '(65) 3025-1000', '13.123.456-7', 3);

INSERT INTO vorna_pdv.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, edoc_usuario, edoc_senha,
                                  edoc_serie_scan, edoc_motivos_contingencia, edoc_delimitador, versao_xml_nfce,
                                  versao_xml, nfce_impressora, forma_impressao, serie_nota,
                                  identificacao_ambiente_nfce) VALUES
  (1, '127.0.0.1', 8099, 'SERRAAZUL', 'pdv', 'demo-pdv', '900', 'Falta de energia elétrica;Sem internet', '|',
   '4.00', '4.00', 'Térmica caixa', 'PDF', '1', 2);

INSERT INTO vorna_pdv.parametros_venda (codigo_empresa, serie) VALUES (1, '2');

UPDATE vorna_pdv.pdv SET tipo_emissao_contingencia = 9, contingencia_forma = 'OFFLINE' WHERE sequencial_pdv = 2;

INSERT INTO vorna_pdv.forma_pagamento (id_forma_pagamento, descricao, codigo_forma_pgto_sefaz, ativo) VALUES
  (1, 'Dinheiro', '01', 1),
  (2, 'Cartão de crédito', '03', 1),
  (3, 'Crédito loja', '05', 1),
  (4, 'Vale-compras antigo', '05', 0);

INSERT INTO vorna_pdv.categoria_pedido (sequencial_categoria_pedido, descricao, cnpj_intermediador) VALUES
  (1, 'Balcão', NULL),
  (2, 'Marketplace', '11444777000161');

INSERT INTO vorna_pdv.cupom (id_cupom, codigo_empresa, sequencial_pdv, numero_cupom, serie, situacao, chave_acesso,
                             tipo_emissao_nfce, data_emissao, data_autorizacao, numero_protocolo,
                             sequencial_categoria_pedido, criacao_user, valor_total, log_operacao_venda) VALUES
  (5001, 1, 1, 1001, '1', 'D', '51261212457836000107650010000010011700370370', 1, '2026-12-27 09:10:00', NULL, NULL, 1, 'OPERADOR', 152.40, NULL),
  (5002, 1, 1, 1002, '1', 'P', '51261212457836000107650010000010021700370742', 1, '2026-12-27 09:40:00', NULL, NULL,
   1, 'OPERADOR', 89.90, '   Enviando NFCe...'),
  (5003, 1, 2, 1003, '1', 'A', '51261212457836000107650010000010031700371118', 1, '2026-12-26 17:05:00',
   '2026-12-26 17:05:12', '151260000054321', 2, 'OPERADOR', 310.00, '   Autorizado o uso da NFCe'),
  (5004, 1, 2, 1004, '1', 'G', '51261212457836000107650010000010041700371484', 1, '2026-12-26 17:30:00',
   '2026-12-26 17:30:09', '151260000054330', 1, 'OPERADOR', 45.00, '   Uso denegado'),
  (5005, 1, 1, 1005, '1', 'C', '51261212457836000107650010000010051700371856', 1, '2026-12-26 11:00:00',
   '2026-12-26 11:00:15', '151260000054300', 1, 'OPERADOR', 64.75, '   NFCe cancelada');
INSERT INTO vorna_pdv.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao) VALUES
  (1, '65', 'Nota Fiscal de Consumidor Eletrônica'), (2, '55', 'Nota Fiscal Eletrônica'), (3, '59', 'CF-e SAT');
UPDATE vorna_pdv.cupom SET id_modelo_documento_efd = 1;
UPDATE vorna_pdv.cupom SET numero_lote = id_cupom - 5000 WHERE situacao <> 'D';
UPDATE vorna_pdv.cupom SET cancelamento_data = '2026-12-26 11:20:00', cancelamento_motivo = 'Cliente desistiu da compra',
       cancelamento_user = 'OPERADOR', situacao_ws_offline = 'P' WHERE id_cupom = 5005;

INSERT INTO vorna_pdv.cupom_item (id_cupom_item, id_cupom, numero_item, descricao, codigo_produto, unidade_medida,
                                  codigo_ncm, codigo_natureza, descricao_natureza, icms_cst, pis_cst, cofins_cst,
                                  quantidade, valor_unitario, valor_total) VALUES
  (1, 5001, 1, 'Picanha bovina resfriada', '1001', 'KG', '0201.30.00', '5102', 'Venda de mercadoria', '040', '07',
   '07', 2.540, 60.0000, 152.40),
  (2, 5002, 1, 'Costela bovina', '1002', 'KG', '0201.20.20', '5102', 'Venda de mercadoria', '040', '07', '07', 3.000,
   29.9667, 89.90),
  (3, 5003, 1, 'Contrafilé em bifes', '1005', 'KG', '0201.30.00', '5102', 'Venda de mercadoria', '040', '07', '07',
   5.000, 62.0000, 310.00),
  (4, 5004, 1, 'Linguiça toscana', '1003', 'KG', '1601.00.00', '5102', 'Venda de mercadoria', '040', '07', '07', 1.500,
   30.0000, 45.00),
  (5, 5005, 1, 'Acém moído', '1004', 'KG', '0201.30.00', '5102', 'Venda de mercadoria', '040', '07', '07', 2.590,
   25.0000, 64.75);

INSERT INTO vorna_pdv.cupom_recebimento (id_cupom_recebimento, id_cupom, id_forma_pagamento, valor,
                                         recebimento_enviado) VALUES
  (1, 5001, 1, 152.40, 0),
  (2, 5002, 2, 89.90, 0),
  (3, 5003, 2, 200.00, 1),
  (4, 5003, 3, 110.00, 1),
  (5, 5004, 1, 45.00, 1),
  (6, 5005, 3, 64.75, 0);
