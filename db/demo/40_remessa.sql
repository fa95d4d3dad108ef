-- Electronic payments ready to send: one batch per CNAB 240 layout (generic
-- CNAB 240 through Caixa, Banco Real, Bradesco CNAB 240), mixing transfers,
-- PIX, slips, tributes and FGTS. Files go to /tmp/erp-remessa/.
UPDATE vorna_fis.empresa SET endereco = 'Rodovia BR-163', numero = 'km 12', bairro = 'Distrito Industrial',
       cidade = 'Rondonópolis', cep = '78700-005', uf = 'MT', tipo_pessoa = 'J'
 WHERE codigo_empresa IN (1, 2, 3);
UPDATE vorna_fis.empresa SET endereco = 'Estrada Boa Vista', numero = 's/n', bairro = 'Zona Rural',
       cidade = 'Campo Verde', cep = '78840-000', uf = 'MT', tipo_pessoa = 'J'
 WHERE codigo_empresa = 7;

INSERT INTO vorna_fin.banco (codigo_banco, nome, leiaute_pagfor, remessa_pagamento_eletronico, codigo_ispb,
                             versao_leiaute_arquivo_pagfor, densidade_gravacao_pagfor) VALUES
  (1,   'Banco do Brasil S.A.',       'CNAB 240', 'brasil',          '00000000', '089', '01600'),
  (104, 'Caixa Econômica Federal',    'CNAB 240', 'cnab240',         '00360305', '089', '01600'),
  (237, 'Banco Bradesco S.A.',        'CNAB 240', 'bradescocnab240', '60746948', NULL,  NULL),
  (341, 'Itaú Unibanco S.A.',         'CNAB 240', 'itau',            '60701190', '089', '01600'),
  (356, 'Banco Real S.A.',            'CNAB 240', 'real',            '33066408', NULL,  NULL);

INSERT INTO vorna_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia, nome, cidade, uf) VALUES
  (1, 104, '0567', '3', 'Rondonópolis Centro', 'Rondonópolis', 'MT'),
  (2, 356, '1234', '5', 'Rondonópolis',        'Rondonópolis', 'MT'),
  (3, 237, '2290', '7', 'Rondonópolis Av. Brasil', 'Rondonópolis', 'MT'),
  (4, 1,   '3345', 'X', 'Campo Verde',         'Campo Verde',  'MT');
SELECT setval('vorna_fin.sq_agencia', 4);

INSERT INTO vorna_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta,
                                      digito_conta, nome) VALUES
  (1, 1, 1, '1002003', '4',  'Caixa - Pagamentos'),
  (2, 2, 1, '0456789', '1',  'Real - Pagamentos'),
  (3, 3, 1, '0023456', '0',  'Bradesco - Pagamentos'),
  (4, 4, 7, '0098123', '5X', 'BB - Confinamento');
SELECT setval('vorna_fin.sq_conta_corrente', 4);

INSERT INTO vorna_fin.parametro_pagamento_eletronico (sequencial_conta_corrente, diretorio_arquivo_remessa,
                                                      diretorio_arquivo_retorno, sequencial_paga_eletronico,
                                                      codigo_convenio_pagfor, identificacao_empresa) VALUES
  (1, '/tmp/erp-remessa/', '/tmp/erp-retorno/', 0, '567890123456', '1002003'),
  (2, '/tmp/erp-remessa/', '/tmp/erp-retorno/', 0, NULL,           '0456789'),
  (3, '/tmp/erp-remessa/', '/tmp/erp-retorno/', 0, '123456789',    '0023456');

INSERT INTO vorna_mat.fornecedor (codigo_fornecedor, razao_social, nome_fantasia, tipo_pessoa, cgc, endereco, numero,
                                  bairro, cidade, cep, uf) VALUES
  (501, 'Nutrição Animal Cerrado Ltda', 'Cerrado Nutrição', 'J', '04.252.011/0001-10', 'Av. dos Pioneiros', '1500',
        'Vila Aurora', 'Rondonópolis', '78740-100', 'MT'),
  (502, 'Transportes Pantanal S.A.', 'Pantanal', 'J', '11.222.333/0001-81', 'Rua Fernando Corrêa', '320',
        'Centro', 'Cuiabá', '78005-100', 'MT'),
  (503, 'José Antônio Brandão', NULL, 'F', '529.982.247-25', 'Sítio São João', 's/n',
        'Zona Rural', 'Jaciara', '78820-000', 'MT'),
  (504, 'Energisa Mato Grosso', 'Energisa', 'J', '03.467.321/0001-99', 'Rua Vereador João Barbosa Caramuru', '184',
        'Bandeirantes', 'Cuiabá', '78010-900', 'MT'),
  (505, 'Receita Federal do Brasil', 'RFB', 'J', '00.394.460/0058-87', 'Esplanada dos Ministérios', 'Bl P',
        'Zona Cívico-Administrativa', 'Brasília', '70048-900', 'DF'),
  (506, 'Caixa Econômica Federal - FGTS', 'FGTS', 'J', '00.360.305/0001-04', 'SBS Quadra 4', 'Lt 3/4',
        'Asa Sul', 'Brasília', '70092-900', 'DF');

-- Three batches paid on 28/12/2026, one per paying account. Their lotes carry
-- the payment service types: 20 suppliers, 22 bills and tributes, 98 other
-- payments (the transfer between own accounts).
INSERT INTO vorna_fin.pagamento_eletronico (sequencial_pagamento, codigo_empresa, sequencial_conta_corrente,
                                            numero_pagamento, data_pagamento, tipo, situacao, remessa_pix) VALUES
  (1, 1, 1, 101, DATE '2026-12-28', 'E', 'A', 0),
  (2, 1, 2, 102, DATE '2026-12-28', 'E', 'A', 0),
  (3, 1, 3, 103, DATE '2026-12-28', 'E', 'A', 1);
SELECT setval('vorna_fin.sq_pagamento_eletronico', 3);

-- One function builds the same mix of titles for each batch.
CREATE FUNCTION pg_temp.item_titulo(p_pag numeric, p_item numeric, p_forn numeric, p_num text, p_valor numeric,
                                    p_mod text, p_fin numeric, p_banco_mod numeric, p_extra jsonb)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE t numeric := p_item; m numeric := p_item;
BEGIN
  INSERT INTO vorna_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo,
         origem, data_emissao, data_vencimento_original, data_vencimento, valor, codigo_indice, multa, mora_diaria,
         desconto, tipo_desconto, desconto_diario, abatimento, despesas, taxa_boleto, data_desconto, modalidade_pagamento)
  VALUES (t, 1, p_forn, p_num, 'D', DATE '2026-12-01', COALESCE((p_extra->>'venc')::date, DATE '2026-12-28'),
          COALESCE((p_extra->>'venc')::date, DATE '2026-12-28'), p_valor, 1,
          COALESCE((p_extra->>'multa')::numeric, 0), COALESCE((p_extra->>'mora')::numeric, 0),
          COALESCE((p_extra->>'desconto')::numeric, 0), COALESCE(p_extra->>'tipo_desconto', 'V'), 0,
          COALESCE((p_extra->>'abatimento')::numeric, 0), COALESCE((p_extra->>'despesas')::numeric, 0), 0,
          (p_extra->>'data_desconto')::date, p_mod);
  INSERT INTO vorna_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor,
         codigo_banco_modalidade, modalidade_pagamento, finalidade_doc, tipo_documento, codigo_compensacao,
         codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente_fornecedor,
         digito_conta_fornecedor, tipo_conta, carteira, nosso_numero, fator_vencimento, valor_documento, campo_livre,
         digito_codigo_barra, codigo_indice, codigo_barra_boleto, data_vencimento_boleto, data_pagamento_boleto,
         tipo_pessoa_pagador, cnpj_cpf_pagador, razao_social_pagador, tipo_contribuinte, id_contribuinte,
         nome_contribuinte, codigo_receita_tributo, numero_referencia_tributo, exercicio,
         valor_receita_bruta_acumulada, valor_outras_entidades, pagamento_fgts, id_fgts, numero_lacre_conect_social,
         digito_lacre_conect_social, tipo_chave, chave_pix, comp_tipo_servico)
  VALUES (m, t, p_valor, p_banco_mod, p_mod, p_fin, COALESCE(p_extra->>'tipo_documento', '01'), p_extra->>'compensacao',
          p_extra->>'banco', p_extra->>'agencia', p_extra->>'dig_agencia', p_extra->>'conta', p_extra->>'dig_conta',
          COALESCE((p_extra->>'tipo_conta')::numeric, 1), p_extra->>'carteira', p_extra->>'nosso_numero',
          p_extra->>'fator', COALESCE((p_extra->>'valor_documento')::numeric, 0), p_extra->>'campo_livre',
          p_extra->>'dv', (p_extra->>'indice')::numeric, p_extra->>'codigo_barra',
          (p_extra->>'venc_boleto')::date, (p_extra->>'pag_boleto')::date,
          CASE WHEN p_extra ? 'pagador' THEN 'J' END, CASE WHEN p_extra ? 'pagador' THEN '12457836000107' END,
          p_extra->>'pagador', p_extra->>'tipo_contribuinte', p_extra->>'id_contribuinte',
          p_extra->>'contribuinte', p_extra->>'receita', p_extra->>'referencia', p_extra->>'exercicio',
          (p_extra->>'receita_bruta')::numeric, (p_extra->>'outras')::numeric,
          COALESCE((p_extra->>'fgts')::numeric, 0), p_extra->>'id_fgts', p_extra->>'lacre', p_extra->>'dig_lacre',
          p_extra->>'tipo_chave', p_extra->>'chave_pix', p_extra->>'comp');
  INSERT INTO vorna_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento,
         sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor)
  VALUES (p_item, p_pag, t, m, p_valor);
END $$;

DO $$
DECLARE
  b record;
  base numeric;
BEGIN
  FOR b IN SELECT * FROM (VALUES (1, 104), (2, 356), (3, 237)) AS v(pag, banco) LOOP
    base := b.pag * 100;
    PERFORM pg_temp.item_titulo(b.pag, base + 1, 501, '12345-6', 1520.40, '01', 20, b.banco,
      '{"banco":"237","agencia":"2290","dig_agencia":"7","conta":"77123","dig_conta":"4","tipo_documento":"01"}');
    PERFORM pg_temp.item_titulo(b.pag, base + 2, 502, 'CTE-88120', 3890.00, '41', 20, b.banco,
      '{"banco":"341","agencia":"0912","dig_agencia":"0","conta":"456712","dig_conta":"8","tipo_conta":2,"compensacao":"018","tipo_documento":"05","despesas":12.5,"comp":"1"}');
    IF b.banco = 104 THEN
      PERFORM pg_temp.item_titulo(b.pag, base + 3, 503, 'RECIBO 77', 640.00, '05', 20, b.banco,
        '{"banco":"104","agencia":"0567","dig_agencia":"3","conta":"300456","dig_conta":"1","tipo_conta":2,"tipo_documento":"05"}');
    ELSE
      PERFORM pg_temp.item_titulo(b.pag, base + 3, 503, 'RECIBO 77', 640.00, '45', 20, b.banco,
        '{"tipo_chave":"03","chave_pix":"52998224725","banco":"1","tipo_documento":"05"}');
    END IF;
    PERFORM pg_temp.item_titulo(b.pag, base + 4, 504, 'FAT 2026/12', 812.37, '31', 20, b.banco,
      '{"banco":"341","valor_documento":812.37,"fator":"1674","dv":"1","indice":1,"campo_livre":"1570012345678901234567890","nosso_numero":"157/00123456-7","carteira":"157","pagador":"FRIGORIFICO SERRA AZUL LTDA"}');
    PERFORM pg_temp.item_titulo(b.pag, base + 5, 501, 'DUP 4471/2', 2300.00, '31', 20, b.banco,
      '{"banco":"001","valor_documento":0,"fator":"1674","dv":"0","indice":1,"campo_livre":"0000002900123456700017000","nosso_numero":"29001234567","carteira":"17","venc":"2026-12-22","multa":46.00,"mora":2.30,"pagador":"FRIGORIFICO SERRA AZUL LTDA"}');
    PERFORM pg_temp.item_titulo(b.pag, base + 6, 506, 'FGTS 11/2026', 4210.55, '11', 22, b.banco,
      '{"codigo_barra":"85800000042105502702026120712457836000107117","venc_boleto":"2026-12-28","pag_boleto":"2026-12-28","fgts":1,"receita":"0115","tipo_contribuinte":"1","id_contribuinte":"12.457.836/0001-07","id_fgts":"1245783600010711","lacre":"123456789","dig_lacre":"07"}');
    PERFORM pg_temp.item_titulo(b.pag, base + 7, 505, 'DARF IRRF 11/2026', 1875.10, '16', 22, b.banco,
      '{"receita":"0561","tipo_contribuinte":"1","id_contribuinte":"12.457.836/0001-07","contribuinte":"Frigorífico Serra Azul Ltda","referencia":"","exercicio":"30112026"}');
    PERFORM pg_temp.item_titulo(b.pag, base + 8, 505, 'GPS 11/2026', 9630.00, '17', 22, b.banco,
      '{"receita":"2100","tipo_contribuinte":"1","id_contribuinte":"12.457.836/0001-07","contribuinte":"Frigorífico Serra Azul Ltda","exercicio":"112026","outras":963.00}');
    PERFORM pg_temp.item_titulo(b.pag, base + 9, 505, 'DAS 11/2026', 150.00, '18', 22, b.banco,
      '{"receita":"6106","tipo_contribuinte":"1","id_contribuinte":"45.781.293/0001-20","contribuinte":"Confinamento Boa Vista","exercicio":"30112026","receita_bruta":10000.00}');
    -- A transfer to the feedlot's account at Banco do Brasil.
    INSERT INTO vorna_fin.item_pagamento_transferencia (sequencial_item_pagamento, sequencial_pagamento,
           sequencial_conta_corrente_destino, valor, modalidade_pagamento, finalidade_doc, codigo_compensacao, comp_tipo_servico)
    VALUES (base + 10, b.pag, 4, 25000.00, '41', 98, '018', '1');
  END LOOP;
END $$;
SELECT setval('vorna_fin.sq_titulo_pagar', 1000);
SELECT setval('vorna_fin.sq_titulo_pagar_modalidade', 1000);
SELECT setval('vorna_fin.sq_item_pagamento_eletronico', 1000);
UPDATE vorna.config_vorna SET validar_cnpj_cpf = 1;

-- A fourth batch the bank would refuse: its title is already settled and the
-- TED lacks the payee's account digit. Sending it lists both in the report.
INSERT INTO vorna_fin.pagamento_eletronico (sequencial_pagamento, codigo_empresa, sequencial_conta_corrente,
                                            numero_pagamento, data_pagamento, tipo, situacao, remessa_pix,
                                            observacao) VALUES
  (4, 1, 3, 104, DATE '2026-12-29', 'E', 'A', 0, 'Pagamento com pendências');
SELECT setval('vorna_fin.sq_pagamento_eletronico', 4);
SELECT pg_temp.item_titulo(4, 401, 502, 'CTE-88188', 1210.00, '41', 20, 237,
  '{"banco":"341","agencia":"0912","dig_agencia":"0","conta":"456712","tipo_conta":1,"compensacao":"018","tipo_documento":"05"}');
SELECT pg_temp.item_titulo(4, 402, 501, '12377-1', 480.00, '01', 20, 237,
  '{"banco":"237","agencia":"2290","dig_agencia":"7","conta":"77123","dig_conta":"4","tipo_documento":"01"}');
UPDATE vorna_fin.titulo_pagar SET data_baixa = DATE '2026-12-20', valor_pago = 480.00 WHERE sequencial_titulo_pagar = 402;
