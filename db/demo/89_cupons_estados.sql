-- Coupons of the factory shop for the send, resend, resolve and cancel steps
-- ("erp-host nfce ..."): 5006 a sale in keying with its key, items and
-- receipt (the demo's send), 5007 a coupon sent offline still in processing
-- and marked to be resolved, 5008 a coupon the middleware never received
-- that the resend may annul ('I', SITUACAO_CUPOM_IGNORADO 'N'), 5009 one
-- annulled that way ('B'), 5010 a sale to be issued as NF-e. The shop prints
-- through the middleware's printer; cash register 2 was closed on the 26th at
-- 18:00 (its earlier coupons can no longer be cancelled).
UPDATE vorna_pdv.parametros SET forma_impressao = 'E' WHERE codigo_empresa = 1;

INSERT INTO vorna_pdv.cupom (id_cupom, codigo_empresa, sequencial_pdv, numero_cupom, serie, situacao, chave_acesso,
                             tipo_emissao_nfce, data_emissao, criacao_data, sequencial_categoria_pedido, criacao_user,
                             valor_total, id_modelo_documento_efd, cpf, email, serie_nfe, numero_documento,
                             situacao_cupom_ignorado, resolver_contingencia_offline, log_operacao_venda) VALUES
  (5006, 1, 1, 1006, '1', 'D', '51261212457836000107650010000010061700372221', 1, '2026-12-28 08:05:00',
   '2026-12-28 08:05:00', 1, 'OPERADOR', 120.00, 1, '52998224725', 'cliente@exemplo.com.br', NULL, NULL, NULL, 0,
   NULL),
  (5007, 1, 1, 1007, '1', 'P', '51261212457836000107650010000010079700372593', 9, '2026-12-27 16:10:00',
   '2026-12-27 16:10:00', 1, 'OPERADOR', 58.30, 1, NULL, NULL, NULL, NULL, NULL, 1,
   '   NFCe emitida em Contingência OFFLINE'),
  (5008, 1, 2, 1008, '1', 'I', '51261212457836000107650010000010081700372960', 1, '2026-12-27 17:20:00',
   '2026-12-27 17:20:00', 1, 'OPERADOR', 19.90, 1, NULL, NULL, NULL, NULL, 'N', 0, NULL),
  (5009, 1, 2, 1009, '1', 'B', '51261212457836000107650010000010091700373335', 1, '2026-12-26 15:00:00',
   '2026-12-26 15:00:00', 1, 'OPERADOR', 33.00, 1, NULL, NULL, NULL, NULL, 'N', 0,
   'Documento Não encontrado. Cupom foi ANULADA'),
  (5010, 1, 1, 1010, '1', 'D', '51261212457836000107550020000010101700373704', 1, '2026-12-28 08:30:00',
   '2026-12-28 08:30:00', 2, 'OPERADOR', 240.00, 2, '33444555000181', NULL, '2', 1010, NULL, 0, NULL);

INSERT INTO vorna_pdv.cupom_item (id_cupom_item, id_cupom, numero_item, descricao, codigo_produto, unidade_medida,
                                  codigo_natureza, descricao_natureza, icms_cst, quantidade, valor_unitario,
                                  valor_total) VALUES
  (5006, 5006, 1, 'Picanha bovina resfriada', '1001', 'KG', '5102', 'Venda de mercadoria', '000', 2.000, 60.0000, 120.00),
  (5007, 5007, 1, 'Costela bovina', '1002', 'KG', '5102', 'Venda de mercadoria', '000', 2.000, 29.1500, 58.30),
  (5008, 5008, 1, 'Linguiça toscana', '1003', 'KG', '5102', 'Venda de mercadoria', '000', 1.000, 19.9000, 19.90),
  (5009, 5009, 1, 'Acém moído', '1004', 'KG', '5102', 'Venda de mercadoria', '000', 1.320, 25.0000, 33.00),
  (5010, 5010, 1, 'Contrafilé em peça', '1005', 'KG', '5102', 'Venda de mercadoria', '000', 4.000, 60.0000, 240.00);

INSERT INTO vorna_pdv.cupom_recebimento (id_cupom_recebimento, id_cupom, id_forma_pagamento, valor,
                                         recebimento_enviado) VALUES
  (5006, 5006, 1, 120.00, 0),
  (5007, 5007, 1, 58.30, 0),
  (5008, 5008, 2, 19.90, 0),
  (5009, 5009, 1, 33.00, 0),
  (5010, 5010, 2, 240.00, 0);

UPDATE vorna_pdv.cupom SET criacao_data = data_emissao WHERE id_cupom BETWEEN 5001 AND 5005;

INSERT INTO vorna_pdv.fechamento (id_fechamento, sequencial_pdv, data_fechamento, usuario) VALUES
  (1, 2, '2026-12-26 18:00:00', 'OPERADOR');

-- the items' classification and contributions as the documents carry them
UPDATE vorna_pdv.cupom_item SET codigo_ncm = '0201.30.00', pis_cst = '07', cofins_cst = '07', icms_cst = '040'
 WHERE id_cupom BETWEEN 5006 AND 5010;
