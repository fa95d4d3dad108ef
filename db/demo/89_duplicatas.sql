-- Trade bills: an outgoing invoice (key 0 of the host's selection) with two
-- titles to print ("G") for the Ovalstrand bill, and three titles (key 2) for
-- the Lurivalda bill: 9253 with a rebate (under a commercial agreement) and
-- a discount, 9254 due on presentation with a discount, 9255 sold at the
-- point of sale for a rural property. "erp-host duplicatas --variante
-- ovalstrand --notas 9251 [--dispositivo ARQ]" and "--variante lurivalda
-- --titulos 9253,9254,9255 [--pdf ARQ]".
INSERT INTO vorna_mat.nota_saida (sequencial_nota_saida, codigo_empresa, numero_nota, especie, serie, data_emissao,
       autorizada, data_saida) VALUES
  (9251, 1, 7851, 'NFE', '1', current_date, 1, current_date),
  (9253, 1, 7853, 'NFE', '1', current_date, 1, DATE '2026-12-05');
INSERT INTO vorna_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, codigo_cliente,
       codigo_representante, numero_titulo, data_emissao, data_vencimento, valor, desconto, data_desconto,
       abatimento, codigo_indice, origem, manual, id_especie_cobranca, codigo_banco, sequencial_nota_saida,
       usuario_criacao, data_criacao, situacao_duplicata) VALUES
  (9251, 1, 1, 9201, NULL, '7851/1', current_date, current_date + 30, 987654.32, 0, NULL, 0, 1, 'F', 0, 9201, 341,
   9251, 'OPERADOR', current_date, 'G'),
  (9252, 1, 1, 9201, NULL, '7851/2', current_date, current_date + 60, 1250.00, 0, NULL, 0, 1, 'F', 0, 9201, 341,
   9251, 'OPERADOR', current_date, 'G'),
  (9253, 1, 1, 9201, NULL, '7853/1', current_date, current_date + 30, 2500.00, 5, current_date + 10, 10.00, 1, 'F',
   0, 9201, 341, 9253, 'OPERADOR', current_date, 'G'),
  (9254, 1, 1, 9201, NULL, '7853/2', current_date, current_date, 800.00, 2, current_date + 5, 0, 1, 'F', 0, 9201,
   341, 9253, 'OPERADOR', current_date, 'G'),
  (9255, 1, 1, 9201, NULL, 'PDV-9255', current_date, current_date + 15, 340.50, 0, NULL, 0, 1, 'D', 1, 9201, 341,
   NULL, 'OPERADOR', current_date, 'G');
INSERT INTO vorna_pec.propriedade_rural (id_propriedade_rural, descricao, cep, inscricao_produtor, endereco, cidade,
       uf) VALUES
  (9251, 'Fazenda Boa Vista', '78750-000', 'PR-132.456', 'Rodovia MT-130, km 12', 'Poxoréu', 'MT');
INSERT INTO vorna_fin.venda_pdv (sequencial_venda_pdv, id_propriedade_rural) VALUES (9251, 9251);
INSERT INTO vorna_ven.pedido (sequencial_pedido, numero_pedido) VALUES (9251, 9251);
INSERT INTO vorna_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, desconto_contratual) VALUES
  (9251, 9251, 3.00);
INSERT INTO vorna_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_pedido,
       sequencial_nota_saida, sequencial_venda_pdv) VALUES
  (9253, 9251, 9253, NULL),
  (9255, 0, NULL, 9251);
INSERT INTO vorna_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, campo_modificacao) VALUES
  (9251, 'Acordo comercial', 'A');
INSERT INTO vorna_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber,
       codigo_instrucao_cobranca, data) VALUES (9251, 9253, 9251, current_date);
