-- Coupons of the town shop (company 2) for the coupon TX2 document
-- ("erp-host tx2 --cupom N"): 6001 an NFC-e to an identified consumer with
-- an address, a taxed item and one with ST, reduction and relief, paid by
-- card (TEF) and in cash with change, sold through an intermediary; 6002 a
-- sale sent as NF-e to a firm with a state registration and IPI; 6003 an
-- unidentified consumer; 6004 paid with a code the authority accepts only
-- from a later date. The cities, postal codes, client, card operator and
-- the note dates are rows of this file.
INSERT INTO vorna_fin.cidade (id_cidade, codigo, descricao, uf, codigo_municipio_ibge) VALUES
  (9111, 9111, 'Cuiabá', 'MT', 5103403), (9112, 9112, 'VÁRZEA GRANDE', 'MT', 5108402);
INSERT INTO vorna_fin.cep (cep, logradouro, codigo_cidade, bairro) VALUES
  ('78020-400', 'Av. Isaac Póvoas', 9111, 'Centro Norte'), ('78110-020', 'Rua Couto Magalhães', 9112, 'Centro');

INSERT INTO vorna_ven.entidade (id_entidade, codigo_entidade, tipo_entidade, cpf_cnpj, nome, ativa) VALUES
  (9852, 9852, 'J', '01.027.058/0001-91', 'Cielo S.A.', 1);
INSERT INTO vorna_fin.credenciadora_cartao (id_credenciadora_cartao, nome, rede, id_entidade) VALUES
  (9101, 'CIELO', 'CIELO', 9852);

INSERT INTO vorna_pdv.empresa (codigo_empresa, razao_social, cgc, nome_fantasia, endereco, numero, bairro, cep, fone,
                               inscricao_estadual, regime_tributario) VALUES
  (2, 'Frigorífico Serra Azul Ltda', '12.457.836/0002-80', 'Serra Azul Centro', ' Av. Isaac Póvoas ', '', 'Centro Norte',
   '78020-400', '(65) 3025-1000', '13.123.456-7', 3);
INSERT INTO vorna_pdv.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, edoc_usuario, edoc_senha,
                                  edoc_delimitador, versao_xml_nfce, versao_xml, nfce_impressora, forma_impressao,
                                  identificacao_ambiente_nfce, cnpj_resp_tecnico, nome_resp_tecnico,
                                  email_resp_tecnico, fone_resp_tecnico) VALUES
  (2, '127.0.0.1', 8099, 'SERRAAZUL', 'pdv', 'demo-pdv', '|', '4.00', '4.00', 'Térmica centro', 'E', 1,
   '12457836000107', 'Suporte Fiscal', 'fiscal@serraazul.com.br', '6530251000');
INSERT INTO vorna_pdv.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao) VALUES
  (11, '65', 'NFC-e'), (12, '55', 'NF-e');
INSERT INTO vorna_pdv.forma_pagamento (id_forma_pagamento, descricao, codigo_forma_pgto_sefaz, ativo,
                                       desc_meio_pagamento_sefaz) VALUES
  (11, 'Dinheiro', '01', 1, NULL), (12, 'Cartão de crédito', '03', 1, NULL), (13, 'PIX dinâmico', '17', 1, NULL);
INSERT INTO vorna_pdv.categoria_pedido (sequencial_categoria_pedido, descricao, cnpj_intermediador,
                                        utiliza_intermediador, identificacao_perfil) VALUES
  (11, 'Aplicativo de entregas', '11444777000161', 1, 'LOJA-SERRA-AZUL'), (12, 'Balcão', NULL, 0, NULL);
INSERT INTO vorna_pdv.cliente (id_cliente, tipo_entidade, razao_social, cpf_cnpj, inscricao_estadual, nao_contribuinte,
                               suframa, endereco, numero, bairro, cep, fone) VALUES
  (9101, 'F', 'Ana Paula Ribeiro', '529.982.247-25', NULL, 1, NULL, 'Rua Couto Magalhães', '45', 'Centro', '78110-020',
   '(65) 99912-3456'),
  (9102, 'J', 'Churrascaria Boi na Brasa Ltda', '33.444.555/0001-81', '13.222.333-4', 0, NULL, 'Rua Couto Magalhães',
   NULL, 'Centro', '78110-020', NULL);

-- note 2020.006 in force in homologation and production since 2021
INSERT INTO vorna_pdv.vigencia_nota_tecnica (codigo_tecnico, codigo_empresa, modelo_documento, versao, ambiente,
                                             data_vigencia) VALUES
  ('2020.006', 2, '65', 1.00, 'H', '2021-04-05'), ('2020.006', 2, '65', 1.10, 'H', '2021-06-01'),
  ('2020.006', 2, '65', 1.20, 'H', '2022-01-03'), ('2020.006', 2, '55', 1.00, 'H', '2021-04-05'),
  ('2020.006', 2, '55', 1.10, 'H', '2021-06-01'), ('2020.006', 2, '55', 1.20, 'H', '2022-01-03'),
  ('2020.006', 2, '65', 1.00, 'P', '2021-04-05'), ('2020.006', 2, '65', 1.10, 'P', '2021-06-01'),
  ('2020.006', 2, '65', 1.20, 'P', '2022-01-03');

INSERT INTO vorna_pdv.cupom (id_cupom, codigo_empresa, sequencial_pdv, numero_cupom, serie, situacao, chave_acesso,
  senha_chave_acesso, tipo_emissao_nfce, data_emissao, sequencial_categoria_pedido, criacao_user, valor_total,
  id_modelo_documento_efd, cpf, email, observacoes, id_cliente, serie_nfe, numero_documento, inscricao_estadual,
  valor_troco) VALUES
  (6001, 2, NULL, 6001, '1', 'D', '51261212457836000280650010000060011603180530', '60318053', 1,
   '2026-12-27 18:40:00', 11, 'OPERADOR', 116.04, 11, '52998224725', 'ana.ribeiro@exemplo.com.br',
   E'Pedido 884 do aplicativo.\r\n   Entregar na portaria. ', 9101, NULL, NULL, NULL, 4.50),
  (6002, 2, NULL, 6002, '1', 'D', '51261212457836000280550010000060021603181060', NULL, 1,
   '2026-12-27 19:05:00', 12, 'OPERADOR', 220.00, 12, '33444555000181', NULL, NULL, 9102, '1', 6002, NULL, NULL),
  (6003, 2, NULL, 6003, '1', 'D', '51261212457836000280650010000060031603181590', NULL, 1,
   '2026-12-28 08:15:00', 12, 'OPERADOR', 30.00, 11, '00000000000', NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (6004, 2, NULL, 6004, '1', 'D', '51261212457836000280650010000060041603182128', NULL, 1,
   '2026-12-28 08:30:00', 12, 'OPERADOR', 30.00, 11, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);

INSERT INTO vorna_pdv.cupom_item (id_cupom_item, id_cupom, numero_item, descricao, codigo_produto, codigo_barra,
  unidade_medida, codigo_ncm, codigo_cest, codigo_beneficio_icms, codigo_natureza, descricao_natureza, quantidade,
  valor_unitario, valor_total, origem, icms_cst, icms_base, icms_aliquota, icms_valor, icms_reducao_base,
  icms_modalidade, icms_st_base, icms_st_aliquota, icms_st_valor, valor_desoneracao_beneficio, pis_cst, pis_base,
  pis_aliquota, pis_valor, cofins_cst, cofins_base, cofins_aliquota, cofins_valor, ipi_cst, ipi_base, ipi_aliquota,
  ipi_valor, valor_desconto, valor_desconto_venda, valor_tributos_aproximado, valor_tributos_total) VALUES
  (6101, 6001, 1, 'Picanha bovina resfriada', '1010', '7891234567895', 'KG', '0201.30.00', NULL, NULL, '5102',
   'Venda de mercadoria adquirida', 1.250, 64.9000, 81.13, 0, '000', 81.13, 17, 13.79, 0, 3, 0, 0, 0, 0,
   '01', 81.13, 1.65, 1.34, '01', 81.13, 7.6, 6.17, NULL, 0, 0, 0, 0.13, 0, 18.25, 0),
  (6102, 6001, 2, 'Linguiça toscana temperada', '2020', NULL, 'KG', '1601.00.00', '17.077.00', 'MT800001', '5405',
   'Venda com substituição tributária', 0.850, 40.4000, 34.34, 9, '070', 20.60, 17, 3.50, 40, 4, 24.72, 17, 0.70,
   2.34, '06', 0, 0, 0, '06', 0, 0, 0, NULL, 0, 0, 0, 0, 0, 0.97, 6.11),
  (6201, 6002, 1, 'Costela bovina congelada', '3030', '7891234567901', 'CX', '0202.20.90', NULL, NULL, '5101',
   'Venda de produção do estabelecimento', 10.000, 20.0000, 200.00, 0, '000', 200, 12, 24, 0, 3, 0, 0, 0, 0,
   '01', 200, 1.65, 3.30, '01', 200, 7.6, 15.20, '050', 200, 10, 20, 0, 0, 0, 41.50),
  (6301, 6003, 1, 'Acém moído', '4040', NULL, 'KG', '0201.30.00', NULL, NULL, '5102',
   'Venda de mercadoria adquirida', 1.500, 20.0000, 30.00, 0, '000', 30, 17, 5.10, 0, 3, 0, 0, 0, 0,
   '07', 0, 0, 0, '07', 0, 0, 0, NULL, 0, 0, 0, 0, 0, 7.02, 0),
  (6401, 6004, 1, 'Acém moído', '4040', NULL, 'KG', '0201.30.00', NULL, NULL, '5102',
   'Venda de mercadoria adquirida', 1.500, 20.0000, 30.00, 0, '000', 30, 17, 5.10, 0, 3, 0, 0, 0, 0,
   '07', 0, 0, 0, '07', 0, 0, 0, NULL, 0, 0, 0, 0, 0, 7.02, 0);

INSERT INTO vorna_pdv.cupom_recebimento (id_cupom_recebimento, id_cupom, id_forma_pagamento, valor, origem,
  id_credenciadora_cartao, rede, administradora, protocolo_autorizacao) VALUES
  (6101, 6001, 12, 80.00, 'T', 9101, 'CIELO', 'MASTERCARD', '774411'),
  (6102, 6001, 11, 36.04, 'M', NULL, NULL, NULL, NULL),
  (6103, 6001, 12, 80.00, 'T', NULL, 'CIELO', 'VISA', '774400'),
  (6201, 6002, 11, 220.00, 'M', NULL, NULL, NULL, NULL),
  (6301, 6003, 11, 30.00, NULL, NULL, NULL, NULL, NULL),
  (6401, 6004, 13, 30.00, 'M', NULL, NULL, NULL, NULL);
-- the first card sale went through; the second was cancelled at the TEF
INSERT INTO vorna_pdv.cupom_recebimento_tef (id_cupom_recebimento_tef, id_cupom_recebimento, operacao) VALUES
  (6101, 6101, 'CRT'), (6102, 6103, 'CRT'), (6103, 6103, 'CNC');

-- the factory shop's sale issued as NF-e goes to this client's address
UPDATE vorna_pdv.cupom SET id_cliente = 9102 WHERE id_cupom = 5010;
