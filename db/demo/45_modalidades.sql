-- Payment modality lines: the paying banks that have no remittance demo yet,
-- one bank that takes no remittances, GPS payment codes, and lines of each
-- family on the demo titles (5001 and 5002 have none: "Modalidade Pagamento"
-- then "Adiciona" starts one from the supplier's bank data).
INSERT INTO vorna_fin.banco (codigo_banco, nome, leiaute_pagfor, remessa_pagamento_eletronico, codigo_ispb) VALUES
  (41,  'Banco do Estado do Rio Grande do Sul S.A.', 'CNAB 240', 'banrisul', '92702067'),
  (409, 'Unibanco - União de Bancos Brasileiros S.A.', 'CNAB 240', 'unibanco', '33700394'),
  (422, 'Banco Safra S.A.', 'CNAB 240', 'safra', '58160789'),
  (637, 'Banco Sofisa S.A.', 'CNAB 240', 'cnab240', '60889128'),
  (756, 'Banco Cooperativo Sicoob S.A.', 'CNAB 240', 'cnab240', '02038232'),
  (70,  'Banco de Brasília S.A.', 'CNAB 240', NULL, '00000208')
ON CONFLICT (codigo_banco) DO NOTHING;

INSERT INTO vorna_rh.parametro_pagamento_inss (id_parametro_pagamento_inss, codigo, descricao, tipo_documento) VALUES
  (1, '1007', 'Contribuinte Individual - Recolhimento Mensal - NIT/PIS/PASEP', 7),
  (2, '1201', 'GRC Contribuinte Individual - DEBCAD (Preenchimento exclusivo pelo INSS)', 1),
  (3, '2003', 'Empresas Optantes pelo Simples CNPJ', 3),
  (4, '2100', 'Empresas em Geral CNPJ', 3),
  (5, '2208', 'Empresas em Geral CEI', 6),
  (6, '6009', 'Pagamento de Dívida Ativa Débito - Referência (Preenchimento exclusivo pelo INSS)', 2),
  (7, '9016', 'Devolução de pagamento de benefício referente a depósito judicial efetuado pelo INSS - NB (preenchimento exclusivo pelo INSS)', 8);

-- Lines: a credit at Itaú, a PIX transfer and a PIX QR code at Bradesco
-- CNAB 240, a DARF at Banco do Brasil, a slip of another bank at Santander,
-- a bill with bar code (FGTS) at Banco do Brasil, a DOC at HSBC and a PIX
-- of Banrisul paid to the bank data (key kind 05).
INSERT INTO vorna_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor,
       codigo_banco_modalidade, modalidade_pagamento, descricao_modalidade, finalidade_doc, codigo_compensacao,
       razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido, codigo_banco_fornecedor,
       codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor,
       tipo_conta, tipo_chave, chave_pix, pix_qrcode, codigo_receita_tributo, exercicio, pagamento_fgts,
       codigo_barra_boleto, linha_digitavel_boleto, data_vencimento_boleto, valor_documento, codigo_indice)
VALUES
  (5101, 5003, 400.00, 341, '01', 'CRÉDITO EM CONTA CORRENTE NO ITAÚ', 20, NULL,
   'Embalagens Cuiabá Ltda', 'J', '07526557000100', '341', '1234', '5', '56789', '0',
   1, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, 1),
  (5102, 5003, 300.00, 237, '45', 'Pix Transferência', 1, '009',
   NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
   1, '02', 'financeiro@embalagenscuiaba.com.br', NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, 1),
  (5103, 5003, 300.00, 237, '47', 'Pix QR-CODE', 1, '009',
   NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
   1, NULL, NULL, '00020126330014br.gov.bcb.pix0111529982247255204000053039865406300.005802BR5913EMBALAGENS LTDA6007CUIABA62070503***6304B0E4',
   NULL, NULL, 0, NULL, NULL, NULL, NULL, 1),
  (5104, 5009, 690.00, 1, '16', 'Tributo - DARF Normal', 98, NULL,
   NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
   1, NULL, NULL, NULL, '0561', '31122026', 0, NULL, NULL, NULL, NULL, 1),
  (5105, 5012, 1600.00, 33, '31', 'Liquidação de Títulos outros Bancos', 20, NULL,
   'Folha Serviços S.A.', 'J', '33000167000101', '341', NULL, NULL, NULL, NULL,
   1, NULL, NULL, NULL, NULL, NULL, 0,
   '34198200000001600001090000012345678901234000', '34191090080001234567489012340009820000000160000',
   current_date + 5, 1600.00, 1),
  (5106, 5012, 800.00, 1, '11', 'Pagamento de Contas e Tributos com Código de Barras', 22, NULL,
   NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
   1, NULL, NULL, NULL, NULL, NULL, 1, '85800000008000000001234567890123456789012345', NULL, current_date + 5, 800.00, 1),
  (5107, 5008, 1500.00, 399, '03', 'DOC - Documento de Crédito', 20, NULL,
   'Frigorífico Parceiro Ltda', 'J', '60701190000104', '237', '2290', '7', '445566', '1',
   1, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, 1),
  (5108, 5008, 1000.00, 41, '45', 'Transferências via PIX', 20, '009',
   'Frigorífico Parceiro Ltda', 'J', '60701190000104', '41', '0100', '3', '0601234', '5',
   1, '05', NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, 1);
-- Two Itaú slips of the same free field on both sides of the due factor's
-- restart: 21/02/2025 is factor 9999, 22/02/2025 starts again at 1000; the
-- pieces are stored as the bar code gives them.
INSERT INTO vorna_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor,
       codigo_banco_modalidade, modalidade_pagamento, descricao_modalidade, finalidade_doc, codigo_banco_fornecedor,
       id_tipo_codbar, codigo_banco, digito_codigo_barra, fator_vencimento, valor_documento, campo_livre,
       codigo_barra_boleto, data_vencimento_boleto, codigo_indice)
VALUES
  (5111, 5010, 150.00, 341, '31', 'PAGAMENTO DE TÍTULOS EM COBRANÇA EM OUTROS BANCOS', 20, '341', 9004, 341, '1', '9999',
   150.00, '1090000012345678901234000', '34191999900000150001090000012345678901234000', DATE '2025-02-21', 1),
  (5112, 5010, 150.00, 341, '31', 'PAGAMENTO DE TÍTULOS EM COBRANÇA EM OUTROS BANCOS', 20, '341', 9004, 341, '7', '1000',
   150.00, '1090000012345678901234000', '34197100000000150001090000012345678901234000', DATE '2025-02-22', 1)
ON CONFLICT DO NOTHING;
UPDATE vorna_fin.titulo_pagar SET valor_carteira = 0 WHERE sequencial_titulo_pagar IN (5003, 5008, 5010);
SELECT setval('vorna_fin.sq_titulo_pagar_modalidade', 6000);
