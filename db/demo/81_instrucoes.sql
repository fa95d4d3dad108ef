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
