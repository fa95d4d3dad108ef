-- A CF-e SAT coupon of the factory shop ("erp-host nfce enviar|reenviar|
-- cancelar --cupom 5020 --sat"): point of sale 3 emits through the local SAT
-- service, whose demo stand-in (fake-sat) listens on 127.0.0.1:8098; coupon
-- 5020 is a sale in keying of model 59.
UPDATE vorna_pdv.pdv SET sat_endereco = '127.0.0.1', sat_porta = 8098 WHERE sequencial_pdv = 3;

INSERT INTO vorna_pdv.cupom (id_cupom, codigo_empresa, sequencial_pdv, numero_cupom, serie, situacao, chave_acesso,
                             tipo_emissao_nfce, data_emissao, criacao_data, sequencial_categoria_pedido, criacao_user,
                             valor_total, id_modelo_documento_efd, cpf) VALUES
  (5020, 1, 3, 1020, '1', 'D', '51261212457836000107590010000010201400005208', 1, '2026-12-28 09:15:00', '2026-12-28 09:15:00', 1, 'OPERADOR', 86.40, 3,
   '52998224725');
INSERT INTO vorna_pdv.cupom_item (id_cupom_item, id_cupom, numero_item, descricao, codigo_produto, unidade_medida,
                                  codigo_natureza, descricao_natureza, icms_cst, quantidade, valor_unitario,
                                  valor_total) VALUES
  (5020, 5020, 1, 'Alcatra bovina resfriada', '1006', 'KG', '5102', 'Venda de mercadoria', '000', 1.800, 48.0000,
   86.40);
INSERT INTO vorna_pdv.cupom_recebimento (id_cupom_recebimento, id_cupom, id_forma_pagamento, valor,
                                         recebimento_enviado) VALUES
  (5020, 5020, 1, 86.40, 0);
