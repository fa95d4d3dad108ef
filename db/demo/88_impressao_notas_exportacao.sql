-- Paper-form invoices, the export form: invoice 8874 of the distribution
-- centre (company 3), in keying, on an export order (FOB, ship, two
-- containers, 30/60 days) loaded on manifest 8874 (carrier, vehicle, driver).
-- Its fourteen items, exempt and under 5 % and 10 % value-added tax, fill the
-- form's ten item lines and go on to a continuation sheet.
INSERT INTO vorna_nfe.parametros (codigo_empresa, texto_rodape_formulario)
VALUES (3, 'ORIGINAL: ADQUIRENTE - DUPLICADO: ARCHIVO TRIBUTARIO')
ON CONFLICT (codigo_empresa) DO UPDATE SET texto_rodape_formulario = EXCLUDED.texto_rodape_formulario;
INSERT INTO vorna_fis.layout_nota_fiscal (id_layout_nota_fiscal, descricao, layout) VALUES
  (9873, 'FACTURA DE EXPORTACION', $$# the export form: ten item lines, the tax by rate, freight and export data
PAGINA 180 180
CAIXA 5 5 170 36
TEXTO 120 8 50 6 12 N D | {NUMERO_DOCUMENTO}
TEXTO 10 10 105 5 9 | {NOME_DESTINATARIO}
TEXTO 10 16 105 5 8 | CONDICIÓN: {CONDICAO_PAGAMENTO} ({PRAZO_PAGAMENTO} DÍAS)
TEXTO 10 22 160 5 8 | INCOTERM {INCOTERM} - BUQUE {NAVIO} - INVOICE {NUMERO_INVOICE}
TEXTO 10 28 160 5 8 | CONTENEDORES: {CONTAINER}
TEXTO 10 34 160 5 8 | {NOME_TRANSPORTADORA} - {DESCRICAO_VEICULO} {PLACA_VEICULO} - {NOME_MOTORISTA}
ITENS 46 7 116
TEXTO 10 0 80 5 8 | {DESCRICAO_ITEM}
TEXTO 90 0 20 5 8 D | {QUANTIDADE}
TEXTO 112 0 20 5 8 D | {VALOR_EXENTA}
TEXTO 134 0 18 5 8 D | {VALOR_GRAVADA_5}
TEXTO 154 0 20 5 8 D | {VALOR_GRAVADA_10}
FIM
LINHA 5 120 170
TEXTO 10 122 100 5 8 | SUBTOTALES
TEXTO 112 122 20 5 8 D | {TOTAL_EXENTA}
TEXTO 134 122 18 5 8 D | {TOTAL_GRAVADA_5}
TEXTO 154 122 20 5 8 D | {TOTAL_GRAVADA_10}
TEXTO 10 130 100 5 9 N | TOTAL {VALOR_TOTAL}
TEXTO 10 136 160 10 8 | {VALOR_EXTENSO_ESPANHOL} / {VALOR_EXTENSO_INGLES}
TEXTO 10 148 160 5 8 | LIQUIDACIÓN DEL IVA: (5%) {VALOR_IVA_5} (10%) {VALOR_IVA_10} TOTAL IVA {VALOR_IVA_TOTAL}
TEXTO 10 170 160 5 7 C | {TEXTO_RODAPE}
$$);
INSERT INTO vorna_ven.categoria_pedido (sequencial_categoria_pedido, descricao, id_layout_nota_fiscal) VALUES
  (9873, 'VENDA EXPORTAÇÃO', 9873);
INSERT INTO vorna_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento, descricao)
VALUES (8874, '3060EX', 'CRÉDITO EXPORTAÇÃO');
INSERT INTO vorna_ven.parcela_condicao (id_parcela_condicao, sequencial_condicao_pagamento, dias) VALUES
  (8874, 8874, 30), (8875, 8874, 60);
INSERT INTO vorna_ven.pedido (sequencial_pedido, numero_pedido, sequencial_condicao_pagamento, incoterm, navio,
                              numero_invoice)
VALUES (8874, 8874, 8874, 'FOB', 'MV RIO PARAGUAY', 'INV-2026/0874');
INSERT INTO vorna_ven.container (id_container, sequencial_pedido, numero_container) VALUES
  (8874, 8874, 'TGHU8874001'), (8875, 8874, 'MSKU8874002');
INSERT INTO vorna_fro.equipamento (codigo, descricao, placa) VALUES (8874, 'CAVALO MECÂNICO VOLVO FH', 'QPA8E74');
INSERT INTO vorna_rh.funcionario (codigo_funcionario, nome) VALUES (8874, 'ALCIDES BENÍTEZ');
INSERT INTO vorna_ven.transportadora (sequencial_transportadora, razao_social) VALUES (8874, 'TRANSPORTES CHACO LTDA');
INSERT INTO vorna_ven.romaneio (sequencial_romaneio, codigo_empresa, codigo_veiculo, codigo_motorista,
                                sequencial_transportadora)
VALUES (8874, 3, 8874, 8874, 8874);
INSERT INTO vorna_mat.nota_saida (sequencial_nota_saida, codigo_empresa, numero_nota, data_emissao, sequencial_pedido,
                                  sequencial_romaneio)
VALUES (8874, 3, 8874, DATE '2026-12-27', 8874, 8874);
INSERT INTO vorna_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_nota, numero_documento, serie, tipo_documento,
                                   situacao, categoria, id_entidade_destino, valor_total, data_emissao,
                                   sequencial_nota_saida)
VALUES (8874, 3, 8874, 8874, '1', 1, 'D', 9873, 9871, 108150.00, DATE '2026-12-27', 8874);
INSERT INTO vorna_nfe.item_nota (id_item_nota, id_nota_fiscal, codigo_produto, descricao_produto, quantidade,
                                 valor_total, percentual_iva)
SELECT 887400 + n, 8874, 8800 + n, 'CORTE BOVINO CONGELADO ' || n, 100 * n, 103 * n * 10,
       CASE n % 3 WHEN 0 THEN 0 WHEN 1 THEN 5 ELSE 10 END
  FROM generate_series(1, 14) AS n;
