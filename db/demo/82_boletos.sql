-- Slips of receivable titles: collection accounts of banks 341 (numbered per
-- bank), 237 (per account, its range near its end), 104 and 001 (per account,
-- the numbers the banks' layouts take), one collection kind and one title
-- each, keys 9201 on; "erp-host boleto --titulos 9201,9202,9203,9204".
UPDATE vorna_fin.banco SET tipo_numeracao_boleto = 'B', numero_boleto = 1000,
       local_pagamento = 'PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO' WHERE codigo_banco = 341;
UPDATE vorna_fin.banco SET tipo_numeracao_boleto = 'C' WHERE codigo_banco IN (237, 104, 1);

INSERT INTO vorna_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia, nome, cidade, uf) VALUES
  (9201, 341, '0057', '1', 'Rondonópolis Itaú', 'Rondonópolis', 'MT'),
  (9202, 237, '3381', '2', 'Rondonópolis Bradesco Cobrança', 'Rondonópolis', 'MT'),
  (9203, 104, '1234', NULL, 'Rondonópolis Caixa Cobrança', 'Rondonópolis', 'MT'),
  (9204, 1,   '1606', '3', 'Rondonópolis BB Cobrança', 'Rondonópolis', 'MT');
INSERT INTO vorna_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta,
       digito_conta, nome, nome_cedente, codigo_cedente, digito_cedente, carteira, numero_boleto, nosso_numero_ini,
       nosso_numero_fim, flag_mensagem, quantidade_resta_msg) VALUES
  (9201, 9201, 1, '12345', '7', 'Itaú - Cobrança', 'Frigorífico Serra Azul Ltda', '12345', '7', '109', 0, NULL, NULL, 0, 0),
  (9202, 9202, 1, '0000633', '4', 'Bradesco - Cobrança', 'Frigorífico Serra Azul Ltda', '0000633', '4', '09',
   1990, 1, 2000, 1, 20),
  (9203, 9203, 1, '654321', '0', 'Caixa - Cobrança', 'Frigorífico Serra Azul Ltda', '123456', '7', '14',
   14000000000000000, NULL, NULL, 0, 0),
  (9204, 9204, 1, '6809350', '1', 'BB - Cobrança', 'Frigorífico Serra Azul Ltda', '06809350', '1', '18',
   12345600000, 12345600001, 12345699999, 0, 0);

INSERT INTO vorna_fin.cliente (codigo_cliente, tipo_pessoa, cgc, razao_social, nome_fantazia, cep, endereco, numero,
       bairro, cidade, uf) VALUES
  (9201, 'J', '27.865.757/0001-02', 'Açougue Pantanal Ltda', 'Açougue Pantanal', '78700-100', 'Rua Dom Pedro II',
   '1200', 'Centro', 'Rondonópolis', 'MT');
INSERT INTO vorna_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, codigo_banco, percentual_mora_diaria,
       multa, especie_boleto) VALUES
  (9201, 'Cobrança Itaú', 'CO', 341, 1, 2, 'DM'),
  (9202, 'Cobrança Bradesco', 'CO', 237, 1, 2, 'DM'),
  (9203, 'Cobrança Caixa', 'CO', 104, 1, 2, 'DM'),
  (9204, 'Cobrança Banco do Brasil', 'CO', 1, 1, 2, 'DM');
INSERT INTO vorna_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, codigo_cliente,
       numero_titulo, data_emissao, data_vencimento, valor, codigo_indice, origem, manual, id_especie_cobranca,
       codigo_banco, sequencial_conta_corrente, mora_diaria, usuario_criacao, data_criacao, numero_titulo_banco) VALUES
  (9201, 1, 1, 9201, 'BL-9201', current_date, current_date + 20, 1250.00, 1, 'D', 1, 9201, 341, 9201, 1.25,
   'OPERADOR', current_date, '.'),
  (9202, 1, 1, 9201, 'BL-9202', current_date, current_date + 25, 3700.00, 1, 'D', 1, 9202, 237, 9202, 0,
   'OPERADOR', current_date, '.'),
  (9203, 1, 1, 9201, 'BL-9203', current_date, current_date + 30, 980.40, 1, 'D', 1, 9203, 104, 9203, 0,
   'OPERADOR', current_date, '.'),
  (9204, 1, 1, 9201, 'BL-9204', current_date, current_date + 35, 15000.00, 1, 'D', 1, 9204, 1, 9204, 0,
   'OPERADOR', current_date, '.');

-- An authorised invoice whose title's slip the e-document manager builds:
-- "erp-host boleto --notas 9205".
INSERT INTO vorna_mat.nota_saida (sequencial_nota_saida, codigo_empresa, numero_nota, especie, serie, data_emissao,
       autorizada) VALUES (9205, 1, 7805, 'NFE', '1', current_date, 1);
INSERT INTO vorna_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, codigo_cliente,
       numero_titulo, data_emissao, data_vencimento, valor, codigo_indice, origem, manual, id_especie_cobranca,
       codigo_banco, sequencial_conta_corrente, sequencial_nota_saida, usuario_criacao, data_criacao,
       numero_titulo_banco) VALUES
  (9205, 1, 1, 9201, 'NF-7805', current_date, current_date + 28, 4420.00, 1, 'F', 0, 9201, 341, 9201, 9205,
   'OPERADOR', current_date, '.');
-- A remark of the Itaú account, with tags.
UPDATE vorna_fin.conta_corrente SET utiliza_observacao_boleto = 1,
       observacao_boleto = 'Não receber após 30 dias do vencimento. Multa de <multa>% após o vencimento.'
 WHERE sequencial_conta_corrente = 9201;

-- More collection accounts: Santander (033), HSBC registered (399), Sicredi
-- (748, with its outpost) and Sicoob (756), each numbered per account, one
-- title each: "erp-host boleto --titulos 9206,9207,9208,9209".
INSERT INTO vorna_fin.banco (codigo_banco, nome) VALUES (748, 'Banco Cooperativo Sicredi S.A.')
ON CONFLICT (codigo_banco) DO NOTHING;
UPDATE vorna_fin.banco SET tipo_numeracao_boleto = 'C' WHERE codigo_banco IN (33, 399, 748, 756);
INSERT INTO vorna_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia, nome, cidade, uf,
       posto_agencia) VALUES
  (9206, 33,  '2271', '1', 'Rondonópolis Santander Cobrança', 'Rondonópolis', 'MT', NULL),
  (9207, 399, '1180', '0', 'Rondonópolis HSBC Cobrança', 'Rondonópolis', 'MT', NULL),
  (9208, 748, '0165', NULL, 'Sicredi Sul MT', 'Rondonópolis', 'MT', '02'),
  (9209, 756, '3069', NULL, 'Sicoob Rondonópolis', 'Rondonópolis', 'MT', NULL);
INSERT INTO vorna_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta,
       digito_conta, nome, nome_cedente, codigo_cedente, digito_cedente, carteira, numero_boleto) VALUES
  (9206, 9206, 1, '130012345', '6', 'Santander - Cobrança', 'Frigorífico Serra Azul Ltda', '0282033', '0', '101', 0),
  (9207, 9207, 1, '0123456', '78', 'HSBC - Cobrança', 'Frigorífico Serra Azul Ltda', '1234567', '0', '00', 0),
  (9208, 9208, 1, '00623', '0', 'Sicredi - Cobrança', 'Frigorífico Serra Azul Ltda', '00623', '0', '1', 26200000),
  (9209, 9209, 1, '12345', '6', 'Sicoob - Cobrança', 'Frigorífico Serra Azul Ltda', '123456', '7', '1', 0);
INSERT INTO vorna_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, codigo_banco, percentual_mora_diaria,
       multa, especie_boleto) VALUES
  (9206, 'Cobrança Santander', 'CO', 33, 1, 2, 'DM'),
  (9207, 'Cobrança HSBC', 'CO', 399, 1, 2, 'DM'),
  (9208, 'Cobrança Sicredi', 'CO', 748, 1, 2, 'DM'),
  (9209, 'Cobrança Sicoob', 'CO', 756, 1, 2, 'DM');
INSERT INTO vorna_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, codigo_cliente,
       numero_titulo, data_emissao, data_vencimento, valor, codigo_indice, origem, manual, id_especie_cobranca,
       codigo_banco, sequencial_conta_corrente, usuario_criacao, data_criacao, numero_titulo_banco) VALUES
  (9206, 1, 1, 9201, 'BL-9206', current_date, current_date + 15, 610.00, 1, 'D', 1, 9206, 33, 9206, 'OPERADOR',
   current_date, '.'),
  (9207, 1, 1, 9201, 'BL-9207', current_date, current_date + 15, 720.00, 1, 'D', 1, 9207, 399, 9207, 'OPERADOR',
   current_date, '.'),
  (9208, 1, 1, 9201, 'BL-9208', current_date, current_date + 15, 830.00, 1, 'D', 1, 9208, 748, 9208, 'OPERADOR',
   current_date, '.'),
  (9209, 1, 1, 9201, 'BL-9209', current_date, current_date + 15, 940.00, 1, 'D', 1, 9209, 756, 9209, 'OPERADOR',
   current_date, '.');

-- The company sends its slips by e-mail: template, sender and the client's
-- financial addresses ("erp-host boleto --titulos 9201 --enviar --regerar").
INSERT INTO vorna.processo_notificacao (id_processo_notificacao, descricao, remetente_default)
VALUES (9201, 'Envio de boletos', 'cobranca@serraazul.example') ON CONFLICT DO NOTHING;
INSERT INTO vorna.auto_texto (id_auto_texto, id_processo_notificacao, assunto, mensagem) VALUES
  (9201, 9201, 'Boleto <EMPRESA_RAZAO_SOCIAL>', 'Segue o boleto com vencimento em <TITULO_DATA_VENCIMENTO>: <LISTA_ANEXO>.');
INSERT INTO vorna_ven.entidade (id_entidade, codigo_entidade, tipo_entidade, nome, cpf_cnpj, ativa) VALUES
  (9201, 9201, 'J', 'Açougue Pantanal Ltda', '27865757000102', 1);
UPDATE vorna_fin.cliente SET id_entidade = 9201 WHERE codigo_cliente = 9201;
INSERT INTO vorna_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES
  (9201, 9201, 'FI', 'financeiro@acouguepantanal.example'),
  (9202, 9201, 'FI', 'contas@acouguepantanal.example');
UPDATE vorna_fin.parametros SET enviar_email_boleto = 1, id_auto_texto = 9201 WHERE codigo_empresa = 1;
