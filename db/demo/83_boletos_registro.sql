-- Slips registered at the slip-registration service: an Itaú account of
-- remittance kind "PM" with its own three-sentence remark, and three titles,
-- 9211 already included, 9212 of a client whose name holds accents, quotes
-- and punctuation; "erp-host boleto-registro --titulos 9211,9212,9213 --acao
-- Open --consultar" (the ERP_PLUGBOLETO_* settings name the service).
INSERT INTO vorna_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia, nome, cidade, uf) VALUES
  (9211, 341, '0057', '1', 'Rondonópolis Itaú Registro', 'Rondonópolis', 'MT');
INSERT INTO vorna_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta,
       digito_conta, nome, nome_cedente, codigo_cedente, digito_cedente, carteira, numero_boleto, tipo_remessa,
       tipo_impressao_plugboleto, utiliza_observacao_boleto, observacao_boleto) VALUES
  (9211, 9211, 1, '54321', '0', 'Itaú - Cobrança registrada', 'Frigorífico Serra Azul Ltda', '54321', '0', '109', 0,
   'PM', 0, 1,
   'Após o vencimento cobrar multa de R$ <valor_multa>. Não receber após 30 dias do vencimento. '
   || 'Em caso de dúvida, ligue (66) 3421-0000.');
INSERT INTO vorna_fin.cliente (codigo_cliente, tipo_pessoa, cgc, razao_social, nome_fantazia, cep, endereco, numero,
       bairro, cidade, uf) VALUES
  (9211, 'J', '11.444.777/0001-61', 'Frigorífico São João D''Ávila & Cia. "Boi Gordo" Ltda.', 'Boi Gordo',
   '78710-000', 'Av. Lions Internacional', '1.530', 'Vila Aurora', 'Rondonópolis', 'MT');
INSERT INTO vorna_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, codigo_banco, percentual_mora_diaria,
       multa, especie_boleto) VALUES
  (9211, 'Cobrança Itaú registrada', 'CO', 341, 1, 2, 'DM');
INSERT INTO vorna_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, codigo_cliente,
       numero_titulo, data_emissao, data_vencimento, valor, codigo_indice, origem, manual, id_especie_cobranca,
       codigo_banco, sequencial_conta_corrente, usuario_criacao, data_criacao, numero_titulo_banco,
       id_integracao_plugboleto, tipo_remessa) VALUES
  (9211, 1, 1, 9201, 'RG-9211', current_date, current_date + 20, 1480.00, 1, 'D', 1, 9211, 341, 9211, 'OPERADOR',
   current_date, '7001', 'DEMO-9211', 'PM'),
  (9212, 1, 1, 9211, 'RG-9212', current_date, current_date + 25, 2315.70, 1, 'D', 1, 9211, 341, 9211, 'OPERADOR',
   current_date, '7002', NULL, NULL),
  (9213, 1, 1, 9201, 'RG-9213', current_date, current_date + 30, 640.00, 1, 'D', 1, 9211, 341, 9211, 'OPERADOR',
   current_date, '7003', NULL, NULL);
