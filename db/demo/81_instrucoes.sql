-- Collection instructions of receivable titles: one of each field they
-- change (T discount, L local company, I collection kind, A rebate, V due
-- date) and of each complement (D date, C text, V none typed, N number); two
-- that update the title, one needing approval, one already sent to the bank.
INSERT INTO vorna_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, campo_modificacao, complemento,
       tipo_complemento, atualiza_titulo, necessita_aprovacao, gera_remessa, visivel_titulo_receber) VALUES
  (9101, 'Conceder desconto', 'T', 1, 'V', 1, 0, 1, 1),
  (9102, 'Alterar empresa local', 'L', 1, 'C', 1, 0, 0, 1),
  (9103, 'Alterar espécie de cobrança', 'I', 0, NULL, 0, 0, 1, 1),
  (9104, 'Conceder abatimento', 'A', 1, 'N', 0, 1, 1, 1),
  (9105, 'Prorrogar vencimento', 'V', 1, 'D', 0, 0, 1, 1),
  (9106, 'Protestar', NULL, 0, NULL, 0, 0, 1, 1),
  (9107, 'Observação ao banco', NULL, 1, 'C', 0, 0, 0, 1),
  (9108, 'Abatimento de devolução', 'A', 1, 'N', 0, 0, 1, 1),
  (9109, 'Abatimento integral de devolução', 'A', 1, 'N', 0, 0, 1, 1);
-- the change of kind moves titles to Itaú's collection
INSERT INTO vorna_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, codigo_banco, percentual_mora_diaria,
       multa, cobranca_eletronica) VALUES (9101, 'Cobrança Itaú', 'CO', 341, 0.0333, 2, 1);
UPDATE vorna_fin.parametros SET codigo_instrucao_cobranca = 9199, codigo_instrucao_parcial = 9108,
       codigo_instrucao_integral = 9109, instrucao_parcial_deposito = 9108, instrucao_integral_deposito = 9109,
       classificacao_com_envio = 9104, classificacao_sem_envio = 9104, devolucao_outra_venda_c_envio = 9108,
       devolucao_outra_venda_s_envio = 9108
 WHERE codigo_empresa = 1;
UPDATE vorna_rh.funcionario SET permite_excluir_instrucoes = 1 WHERE username = 'OPERADOR';

INSERT INTO vorna_fin.remessa (sequencial_remessa, numero_remessa, data) VALUES (9101, 412, current_date - 3);
INSERT INTO vorna_fin.retorno (sequencial_retorno, data) VALUES (9101, current_date - 2);
-- title 9001: a discount then a change of local company (both update the
-- title: the newer goes first), a protest already remitted and returned;
-- title 9002: a rebate awaiting approval and a due date change
INSERT INTO vorna_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber,
       codigo_instrucao_cobranca, data, data_criacao, usuario, usuario_criacao, complemento, observacao,
       sequencial_remessa, sequencial_retorno, situacao_aprovacao) VALUES
  (9101, 9001, 9101, current_date - 4, current_date - 4 + time '09:15', 10, 'OPERADOR', '.', 'Desconto comercial', NULL, NULL, 'N'),
  (9102, 9001, 9102, current_date - 3, current_date - 3 + time '10:40', 10, 'OPERADOR', '2', 'Cobrança pela filial', NULL, NULL, 'N'),
  (9103, 9001, 9106, current_date - 5, current_date - 5 + time '16:05', 10, 'JFERRAZ', '.', NULL, 9101, 9101, 'N'),
  (9104, 9002, 9104, current_date - 1, current_date - 1 + time '11:00', 10, 'LMENEZES', '35,00', 'Avaria na entrega', NULL, NULL, 'P'),
  (9105, 9002, 9105, current_date - 1, current_date - 1 + time '11:20', 10, 'OPERADOR', '15/02/2027', NULL, NULL, NULL, 'N');

-- a return of goods of order 6350 (title 6301): integral, 1.240,00 of goods
INSERT INTO vorna_ven.devolucao_pedido (id_devolucao_pedido, sequencial_pedido, codigo_empresa, tipo_devolucao,
       extensao, quebra_peso, pedido_agrupado, total_desconto, total_desconto_2, total_valor_icms_st, total_geral) VALUES
  (9101, 6350, 1, 0, 1, 0, 0, 1240.00, 1240.00, 0, 15400.00);

-- Receipts of the five sources in three currencies: title 9009 (dollars)
-- received by bank in dollars and in euros, title 9002 by a cheque and an
-- invoice receipt awaiting approval; title 9003 has its invoice receipt.
INSERT INTO vorna_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, data,
       codigo_especie_movimento, tipo, documento, valor, codigo_empresa, usuario, data_criacao) VALUES
  (9101, 9002, current_date - 2, 'DEP', 'C', 'DEP-9009', 4000.00, 1, 'OPERADOR', current_date - 2),
  (9102, 9002, current_date - 1, 'DEP', 'C', 'DEP-9009B', 900.00, 1, 'OPERADOR', current_date - 1);
INSERT INTO vorna_fin.recebimento_titulo (sequencial_titulo_receber, data, usuario,
       data_criacao, valor_bruto, valor_liquido, sequencial_movimento_bancario, moeda_recebimento, valor_cotacao) VALUES
  (9009, current_date - 2, 'OPERADOR', current_date - 2, 800.00, 800.00, 9101, 2, 5.00),
  (9009, current_date - 1, 'OPERADOR', current_date - 1, 150.00, 150.00, 9102, 3, 6.00);
INSERT INTO vorna_fin.cheque_pre (sequencial_cheque_pre, codigo_banco, codigo_agencia, numero_conta, numero_cheque,
       vencimento, codigo_cliente, codigo_empresa, codigo_empresa_local, valor) VALUES
  (9101, '237', '0455', '000778899', '000912', current_date + 15, 9102, 1, 1, 100.00);
INSERT INTO vorna_fin.recebimento_titulo_cheque (id_recebimento_titulo_cheque, sequencial_titulo_receber, data,
       usuario, data_criacao, valor_bruto, valor_liquido, moeda_recebimento) VALUES
  (9101, 9002, current_date - 1, 'JFERRAZ', current_date - 1, 100.00, 100.00, 1);
INSERT INTO vorna_fin.link_recebimento_cheque (id_recebimento_titulo_cheque, sequencial_cheque_pre) VALUES (9101, 9101);
INSERT INTO vorna_ger.recebimento_fatura_wf (id_recebimento_fatura_wf, sequencial_titulo_receber, data, usuario,
       data_criacao, valor_bruto, valor_liquido, situacao) VALUES
  (9101, 9002, current_date, 'LMENEZES', current_date, 50.00, 50.00, 'P');

-- Collection follow-up of title 9002 by two users; who may delete comments
INSERT INTO vorna_fin.comentario_titulo_receber (id_comentario_titulo_receber, sequencial_titulo_receber,
       data_ocorrencia, data_prox_ocorrencia, comentario, usuario) VALUES
  (9101, 9002, current_date - 3 + time '09:30', current_date + 2, 'Cliente informou atraso no repasse da cooperativa.', 'JFERRAZ'),
  (9102, 9002, current_date - 1 + time '15:10', current_date + 5, 'Promessa de pagamento parcial na sexta-feira.', 'OPERADOR');
INSERT INTO vorna_ven.parametros (codigo_empresa, bo_permite_usuario_excluir, bo_permite_outros_excluir) VALUES (1, 1, 1)
  ON CONFLICT (codigo_empresa) DO UPDATE SET bo_permite_usuario_excluir = 1, bo_permite_outros_excluir = 1;
INSERT INTO vorna_ven.parametros_usuario_cobranca (codigo_empresa, usuario) VALUES (1, 'LMENEZES');
-- the cooperative's observation rows of title 9002
INSERT INTO vorna_fin.titulo_receber_observacao (id_titulo_receber_observacao, sequencial_titulo_receber,
       observacao1, observacao2, observacao3, observacao4) VALUES (9101, 9002, '15', '4500', '1', '350,00');

-- Title 9006 negotiated in a bordereau of Itaú's discounted portfolio
INSERT INTO vorna_fin.carteira (codigo_carteira, descricao) VALUES (9101, 'Cobrança descontada');
INSERT INTO vorna_fin.bordero (sequencial_bordero, sequencial_agencia, codigo_banco, codigo_carteira, codigo_empresa,
       taxa, data, custo_registro, sequencial_conta_corrente, valor_bruto, valor_juros, valor_tarifa, valor_liquido) VALUES
  (9101, 9002, 341, 9101, 1, 1.85, current_date - 10, 12.50, 9002, 3000.00, 55.50, 8.00, 2924.00);
UPDATE vorna_fin.titulo_receber SET sequencial_bordero = 9101 WHERE sequencial_titulo_receber = 9006;
-- Two conversions of title 9002: into 9008, then into 9005 (the write-off types with and without the commission reversal)
INSERT INTO vorna_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, pagar, receber, gerar_estorno_comissao) VALUES
  (9101, 'Conversão com estorno de comissão', 'C', 0, 1, 2), (9102, 'Conversão de títulos', 'C', 0, 1, 0);
INSERT INTO vorna_fin.conversao_titulo_receber (sequencial_conversao, data, codigo_cliente, usuario) VALUES
  (9101, current_date - 8, (SELECT codigo_cliente FROM vorna_fin.titulo_receber WHERE sequencial_titulo_receber = 9002),
   'OPERADOR'),
  (9102, current_date - 2, (SELECT codigo_cliente FROM vorna_fin.titulo_receber WHERE sequencial_titulo_receber = 9002),
   'OPERADOR');
INSERT INTO vorna_fin.item_conversao_receber (sequencial_item_conversao, sequencial_conversao, sequencial_titulo_origem,
       sequencial_titulo_destino) VALUES
  (9101, 9101, 9002, NULL), (9102, 9101, NULL, 9008), (9103, 9102, 9002, NULL), (9104, 9102, NULL, 9005);

-- Commission lines of the settled title 9003 (the sale's commission and its
-- settlement share, paid by payable title 5004) and a write-off of it that
-- was cancelled before the one that stands.
INSERT INTO vorna_fin.conta_corrente_agente (id_conta_corrente_agente, sequencial_pedido, sequencial_titulo_receber,
       codigo_empresa, codigo_representante, id_especie_comissao, id_tipo_comissao, tipo_liberacao, data,
       data_liberacao, status, documento, valor, valor_base, aliquota, codigo_instrucao_cobranca,
       sequencial_titulo_pagar, usuario, data_criacao) VALUES
  (9101, 7781, 9003, 1, (SELECT min(codigo_representante) FROM vorna_fin.representante), 6351, 1, 'C',
   current_date - 30, current_date - 30, 'Liberada', 'NF-7781', 33.00, 2200.00, 1.5, NULL, NULL, 'OPERADOR',
   current_date - 30 + time '08:00'),
  (9102, 7781, 9003, 1, (SELECT min(codigo_representante) FROM vorna_fin.representante), 6351, 1, 'C',
   current_date - 6, current_date - 5, 'Paga', 'NF-7781', 33.00, 2200.00, 1.5, 9106, 5004, 'OPERADOR',
   current_date - 6 + time '17:30');
INSERT INTO vorna_fin.historico_cancelamento_liquida (id_historico_cancelamento, tipo, id_documento, data, usuario,
       valor, data_criacao) VALUES
  (9101, 'R', 9003, current_date - 8, 'JFERRAZ', 2200.00, current_date - 7 + time '09:45');
-- the installation keeps profit and loss of receivable titles
UPDATE vorna.config_vorna SET controla_lucro_perda = 1;
