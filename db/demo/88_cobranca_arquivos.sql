-- Collection files of the slip engine: three numbered titles each of Itaú
-- (account 9201), Indusval (653, an account of its own) and Caixa (account
-- 9203), keys 9231 on; "erp-host cobranca remessa --banco 341 --layout 400
-- --titulos 9231,9232,9233 --arquivo ARQ" (653: 9234-9236; 104, layout 240
-- or 400: 9237-9239) and "erp-host cobranca retorno --arquivo ARQ".
INSERT INTO vorna_fin.banco (codigo_banco, nome) VALUES (653, 'Banco Indusval S.A.')
ON CONFLICT (codigo_banco) DO NOTHING;
INSERT INTO vorna_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia, nome, cidade, uf) VALUES
  (9231, 653, '0001', '0', 'Indusval São Paulo Cobrança', 'São Paulo', 'SP');
INSERT INTO vorna_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta,
       digito_conta, nome, nome_cedente, codigo_cedente, digito_cedente, carteira, numero_boleto) VALUES
  (9231, 9231, 1, '24680', '1', 'Indusval - Cobrança', 'Frigorífico Serra Azul Ltda', '000024680', '1', '121', 0);
INSERT INTO vorna_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, codigo_banco, percentual_mora_diaria,
       multa, especie_boleto) VALUES
  (9231, 'Cobrança Indusval', 'CO', 653, 1, 2, 'DM');
INSERT INTO vorna_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, codigo_cliente,
       numero_titulo, data_emissao, data_vencimento, valor, codigo_indice, origem, manual, id_especie_cobranca,
       codigo_banco, sequencial_conta_corrente, mora_diaria, usuario_criacao, data_criacao, numero_titulo_banco) VALUES
  (9231, 1, 1, 9201, 'CB-9231', current_date, current_date + 20, 1250.00, 1, 'D', 1, 9201, 341, 9201, 0.42,
   'OPERADOR', current_date, '10231'),
  (9232, 1, 1, 9211, 'CB-9232', current_date, current_date + 25, 2315.75, 1, 'D', 1, 9201, 341, 9201, 0,
   'OPERADOR', current_date, '10232'),
  (9233, 1, 1, 9201, 'CB-9233', current_date, current_date + 30, 640.00, 1, 'D', 1, 9201, 341, 9201, 0,
   'OPERADOR', current_date, '10233'),
  (9234, 1, 1, 9201, 'CB-9234', current_date, current_date + 20, 980.40, 1, 'D', 1, 9231, 653, 9231, 0,
   'OPERADOR', current_date, '20234'),
  (9235, 1, 1, 9211, 'CB-9235', current_date, current_date + 25, 3700.00, 1, 'D', 1, 9231, 653, 9231, 0,
   'OPERADOR', current_date, '20235'),
  (9236, 1, 1, 9201, 'CB-9236', current_date, current_date + 30, 15000.00, 1, 'D', 1, 9231, 653, 9231, 0,
   'OPERADOR', current_date, '20236'),
  (9237, 1, 1, 9201, 'CB-9237', current_date, current_date + 20, 610.00, 1, 'D', 1, 9203, 104, 9203, 0.25,
   'OPERADOR', current_date, '14000000000009237'),
  (9238, 1, 1, 9211, 'CB-9238', current_date, current_date + 25, 720.00, 1, 'D', 1, 9203, 104, 9203, 0,
   'OPERADOR', current_date, '14000000000009238'),
  (9239, 1, 1, 9201, 'CB-9239', current_date, current_date + 30, 830.00, 1, 'D', 1, 9203, 104, 9203, 0,
   'OPERADOR', current_date, '14000000000009239');
