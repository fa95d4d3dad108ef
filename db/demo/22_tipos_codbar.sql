-- Bar-code kinds of the demo banks, each cut by the positions of the bank-slip
-- standard: bank 1-3, currency 4, general digit 5, due factor 6-9, amount
-- 10-19 and free field 20-44 of the bar code; in the typeable line the free
-- field is 5-9, 11-20 and 22-31 and the general digit, factor and amount 33-47.
INSERT INTO vorna_fin.tipo_codbar (id_tipo_codbar, codigo_banco, descricao, codigo_barra_padrao) VALUES
  (9001, 1, 'Boleto Banco do Brasil', 1),
  (9002, 33, 'Boleto Santander', 1),
  (9003, 237, 'Boleto Bradesco', 1),
  (9004, 341, 'Boleto Itaú', 1),
  (9005, 399, 'Boleto HSBC', 1),
  (9006, 409, 'Boleto Unibanco', 1),
  (9007, 745, 'Boleto Citibank', 1),
  (9008, 104, 'Boleto Caixa', 1);
INSERT INTO vorna_fin.config_boleto (id_tipo_codbar, tipo, ordem, nome_campo, descricao, posicao, tamanho)
SELECT t.id_tipo_codbar, p.tipo, p.ordem, p.nome_campo, p.descricao, p.posicao, p.tamanho
  FROM vorna_fin.tipo_codbar t
 CROSS JOIN (VALUES
    (0, 1, 'CODIGO_BANCO_FORNECEDOR', 'Banco', 1, 3),
    (0, 2, 'DIGITO_CODIGO_BARRA', 'Dígito verificador', 5, 1),
    (0, 3, 'FATOR_VENCIMENTO', 'Fator de vencimento', 6, 4),
    (0, 4, 'VALOR_DOCUMENTO', 'Valor', 10, 10),
    (0, 5, 'CAMPO_LIVRE', 'Campo livre', 20, 25),
    (1, 1, 'CODIGO_BANCO_FORNECEDOR', 'Banco', 1, 3),
    (1, 2, 'CAMPO_LIVRE', 'Campo livre (1º campo)', 5, 5),
    (1, 3, 'CAMPO_LIVRE', 'Campo livre (2º campo)', 11, 10),
    (1, 4, 'CAMPO_LIVRE', 'Campo livre (3º campo)', 22, 10),
    (1, 5, 'DIGITO_CODIGO_BARRA', 'Dígito verificador', 33, 1),
    (1, 6, 'FATOR_VENCIMENTO', 'Fator de vencimento', 34, 4),
    (1, 7, 'VALOR_DOCUMENTO', 'Valor', 38, 10)
  ) AS p (tipo, ordem, nome_campo, descricao, posicao, tamanho)
 WHERE t.id_tipo_codbar BETWEEN 9001 AND 9008;
SELECT setval('vorna_fin.sq_tipo_codbar', 9100);
