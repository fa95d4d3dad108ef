-- More slip cases of receivable titles on the certified Itaú account 9901:
-- 9907 billed on an invoice whose e-invoice is not authorised yet (its
-- "Boleto" tab refuses the slip until it is), and 9908, the substitute title
-- made for 9904's slip ("Título a Receber Detalhe - Boleto Substituto": tied
-- to 9904 by a conversion whose item is of origin 'B'; "Desfazer" undoes it
-- while it has no slip). A title of remittance kind "PM" goes through the
-- registration service: 9211-9213 of 83_boletos_registro.sql.
INSERT INTO vorna_mat.nota_saida (sequencial_nota_saida, codigo_empresa, numero_nota, especie, serie, data_emissao,
       autorizada) VALUES (9907, 1, 7907, 'NFE', '1', current_date, 0);
INSERT INTO vorna_nfe.nota_fiscal (id_nota_fiscal, sequencial_nota_saida, numero_documento, serie, situacao) VALUES
  (9907, 9907, 7907, '1', 'P');
INSERT INTO vorna_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, codigo_cliente,
       numero_titulo, data_emissao, data_vencimento_original, data_vencimento, valor, codigo_indice, origem, manual,
       id_especie_cobranca, codigo_banco, sequencial_conta_corrente, usuario_criacao, data_criacao,
       numero_titulo_banco, sequencial_nota_saida, codigo_empenho, observacao) VALUES
  (9907, 1, 1, 9201, 'NF-7907', current_date, current_date + 28, current_date + 28, 1745.20, 1, 'F', 0, 9201, 341,
   9901, 'OPERADOR', current_date, '.', 9907, 5101, NULL),
  (9908, 1, 1, 9201, 'BT-9904/2', current_date, current_date + 5, current_date + 5, 2100.00, 1, 'D', 1, 9201, 341,
   9901, 'OPERADOR', current_date, '.', NULL, 5101, 'Boleto substituto do título BT-9904');
INSERT INTO vorna_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_pedido, sequencial_nota_saida)
  VALUES (9907, 9907, 9907);
INSERT INTO vorna_fin.conversao_titulo_receber (sequencial_conversao, data, codigo_cliente) VALUES
  (9908, current_date, 9201);
INSERT INTO vorna_fin.item_conversao_receber (sequencial_item_conversao, sequencial_conversao, sequencial_titulo_origem,
       sequencial_titulo_destino, origem) VALUES (9908, 9908, 9904, 9908, 'B');
