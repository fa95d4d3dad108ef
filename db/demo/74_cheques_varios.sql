-- Several cheques: company 1 splits a payment by cheque and offers the
-- fractional liquidation up to 500,00; a supplier's invoice of 1.000,00 to
-- pay with cheques of 300,00 (history 11 "Pagamento com cheque").
UPDATE vorna_fin.parametros SET liquida_varios_cheques = 1, valor_limite_cobranca = 500.00 WHERE codigo_empresa = 1;

INSERT INTO vorna_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor,
       numero_titulo, sequencial_especie_titulo, origem, data_emissao, data_vencimento_original, data_vencimento,
       valor, codigo_indice, situacao_aprovacao, usuario_criacao, data_criacao) VALUES
  (7401, 1, 1, 601, '90417', 1, 'M', DATE '2026-12-10', DATE '2026-12-28', DATE '2026-12-28', 1000.00, 1, 'A',
   'OPERADOR', DATE '2026-12-10');
