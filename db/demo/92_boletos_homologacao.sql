-- An Itaú account in certification for its collection kind 74111, with two
-- titles: "erp-host demo" builds the slip of 74111 (the account's key is
-- stored enciphered with ERP_CHAVE_CRIPTOGRAFIA, with a history row), then
-- certifies the account and builds the slip of 74112, checked against the key.
INSERT INTO vorna_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta,
       digito_conta, nome, nome_cedente, codigo_cedente, digito_cedente, carteira, numero_boleto, flag_mensagem,
       quantidade_resta_msg) VALUES
  (74111, 9201, 1, '67890', '3', 'Itaú - Cobrança em homologação', 'Frigorífico Serra Azul Ltda', '67890', '3', '109',
   0, 0, 0);
INSERT INTO vorna_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, codigo_banco, percentual_mora_diaria,
       multa, especie_boleto) VALUES
  (74111, 'Cobrança Itaú em homologação', 'CO', 341, 1, 2, 'DM');
INSERT INTO vorna_fin.homologacao_boleto (id_homologacao_boleto, id_especie_cobranca, sequencial_conta_corrente,
       data_homologacao, homologado) VALUES (74111, 74111, 74111, current_date, '0');
INSERT INTO vorna_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, codigo_cliente,
       numero_titulo, data_emissao, data_vencimento, valor, codigo_indice, origem, manual, id_especie_cobranca,
       codigo_banco, sequencial_conta_corrente, usuario_criacao, data_criacao, numero_titulo_banco) VALUES
  (74111, 1, 1, 9201, 'HM-74111', current_date, current_date + 15, 760.00, 1, 'D', 1, 74111, 341, 74111, 'OPERADOR',
   current_date, '.'),
  (74112, 1, 1, 9201, 'HM-74112', current_date, current_date + 30, 1290.00, 1, 'D', 1, 74111, 341, 74111, 'OPERADOR',
   current_date, '.');
