-- The slip actions of receivable titles ("Títulos a receber", tab "Boleto" and
-- the list's "&Boleto"): an Itaú account certified for its collection kind
-- (issuing checks its certification key: ERP_CHAVE_CRIPTOGRAFIA set),
-- the withdrawal instruction and an instruction that changes the value, and
-- titles 9901 on: 9901 and 9902 without slips (tick both and press "&Boleto"),
-- 9903 of a portfolio kind (its inconsistency), 9904 carrying the withdrawal
-- instruction (open: "Substituir" is allowed), 9905 with the withdrawal
-- instruction and nothing left open, 9906 whose value an instruction changed.
INSERT INTO vorna_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta,
       digito_conta, nome, nome_cedente, codigo_cedente, digito_cedente, carteira, numero_boleto, flag_mensagem,
       quantidade_resta_msg, tipo_remessa) VALUES
  (9901, 9201, 1, '54321', '0', 'Itaú - Cobrança homologada', 'Frigorífico Serra Azul Ltda', '54321', '0', '109', 0, 0,
   0, 'CN');
INSERT INTO vorna_fin.homologacao_boleto (id_homologacao_boleto, id_especie_cobranca, sequencial_conta_corrente,
       data_homologacao) VALUES (9901, 9201, 9901, current_date);
INSERT INTO vorna_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, campo_modificacao, tipo_complemento,
       atualiza_titulo) VALUES
  (9901, 'Pedido de baixa', NULL, NULL, 0),
  (9902, 'Alteração de valor', 'V', 'N', 1);
UPDATE vorna_ven.parametros SET codigo_instrucao_cancelamento = 9901, desconto_abatimento_boleto = 0
 WHERE codigo_empresa = 1;
INSERT INTO vorna_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (9901, 'Carteira própria', 'CA');
INSERT INTO vorna_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, codigo_cliente,
       numero_titulo, data_emissao, data_vencimento_original, data_vencimento, valor, codigo_indice, origem, manual,
       id_especie_cobranca, codigo_banco, sequencial_conta_corrente, usuario_criacao, data_criacao,
       numero_titulo_banco) VALUES
  (9901, 1, 1, 9201, 'BT-9901', current_date, current_date + 10, current_date + 10, 820.00, 1, 'D', 1, 9201, 341,
   9901, 'OPERADOR', current_date, '.'),
  (9902, 1, 1, 9201, 'BT-9902', current_date - 40, current_date - 10, current_date - 10, 1310.50, 1, 'D', 1, 9201,
   341, 9901, 'OPERADOR', current_date, '.'),
  (9903, 1, 1, 9201, 'BT-9903', current_date, current_date + 12, current_date + 12, 450.00, 1, 'D', 1, 9901, 341,
   9901, 'OPERADOR', current_date, '.'),
  (9904, 1, 1, 9201, 'BT-9904', current_date - 20, current_date + 5, current_date + 5, 2100.00, 1, 'D', 1, 9201, 341,
   9901, 'OPERADOR', current_date, '.'),
  (9905, 1, 1, 9201, 'BT-9905', current_date - 20, current_date + 5, current_date + 5, 600.00, 1, 'D', 1, 9201, 341,
   9901, 'OPERADOR', current_date, '.'),
  (9906, 1, 1, 9201, 'BT-9906', current_date - 20, current_date + 8, current_date + 8, 990.00, 1, 'D', 1, 9201, 341,
   9901, 'OPERADOR', current_date, '.');
UPDATE vorna_fin.titulo_receber SET data_baixa = current_date WHERE sequencial_titulo_receber = 9905;
INSERT INTO vorna_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber,
       codigo_instrucao_cobranca, data, usuario_criacao) VALUES
  (9901, 9904, 9901, current_date, 'OPERADOR'),
  (9902, 9905, 9901, current_date, 'OPERADOR'),
  (9903, 9906, 9902, current_date, 'OPERADOR');

-- Credit-bureau notices with a slip: title 9902 in an open batch (its slip is
-- refused) and in a closed one (tab "Serasa/PEFIN" of 9902, "Visualiza").
INSERT INTO vorna_fin.serasa_pefin (id_serasa_pefin, codigo_empresa, numero_remessa, data_fechamento,
       usuario_fechamento) VALUES
  (9901, 1, 501, NULL, NULL),
  (9902, 1, 502, current_date, 'OPERADOR');
INSERT INTO vorna_fin.serasa_pefin_item (id_serasa_pefin_item, id_serasa_pefin, codigo_empresa,
       indicador_tipo_comunicado, data_emissao, data_vencimento, data_base, valor_boleto, id_especie_cobranca,
       numero_titulo) VALUES
  (9901, 9901, 1, 'B', current_date, current_date + 15, current_date, 1350.00, 9201, 'PEFIN-9901'),
  (9902, 9902, 1, 'B', current_date, current_date + 15, current_date, 1350.00, 9201, 'PEFIN-9902');
INSERT INTO vorna_fin.serasa_pefin_item_documento (id_serasa_pefin_item_documento, id_serasa_pefin_item,
       sequencial_titulo_receber) VALUES (9901, 9901, 9902), (9902, 9902, 9902);
