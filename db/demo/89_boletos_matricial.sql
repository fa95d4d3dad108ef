-- Slips on pre-printed forms in a matrix printer: a Bradesco collection kind
-- with a minimum slip amount of 50,00 below which a fee of 2,50 is printed,
-- and its remark; three titles, keys 9241 on, the second at the minimum and
-- the third one cent below; the first has three invoice remarks, printed on
-- the Credinosp and Banco Real forms since the installation is a
-- cooperative's. "erp-host boletos-matricial --variante bradesco --titulos
-- 9241,9242,9243 --primeiro 1000 --pdf ARQ" (merando, brasil, credinosp, real).
UPDATE vorna.config_vorna SET codigo_cooperativa = 1;
INSERT INTO vorna_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, codigo_banco, percentual_mora_diaria,
       multa, especie_boleto, valor_minimo_boleto, taxa_adicional, observacao) VALUES
  (9241, 'Cobrança Bradesco em formulário', 'CO', 237, 0.33, 2, 'DM', 50.00, 2.50,
   'Após o vencimento cobrar mora diária');
INSERT INTO vorna_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, codigo_cliente,
       codigo_representante, numero_titulo, data_emissao, data_vencimento, valor, desconto, data_desconto,
       codigo_indice, origem, manual, id_especie_cobranca, codigo_banco, mora_diaria, usuario_criacao, data_criacao)
VALUES
  (9241, 1, 1, 9201, NULL, 'MT-9241', current_date, current_date + 20, 1250.00, 2, current_date + 10, 1, 'D', 1,
   9241, 237, 1.25, 'OPERADOR', current_date),
  (9242, 1, 1, 9201, NULL, 'MT-9242', current_date, current_date + 25, 50.00, 0, NULL, 1, 'D', 1, 9241, 237, 0.05,
   'OPERADOR', current_date),
  (9243, 1, 1, 9211, NULL, 'MT-9243', current_date, current_date + 30, 49.99, 0, NULL, 1, 'D', 1, 9241, 237, 0.05,
   'OPERADOR', current_date);
INSERT INTO vorna_fin.titulo_receber_observacao (id_titulo_receber_observacao, sequencial_titulo_receber,
       observacao1, observacao2, observacao3, observacao4) VALUES
  (9241, 9241, '05', '100234', '1', '400,00'),
  (9242, 9241, '06', '100235', '1', '450,00'),
  (9243, 9241, '07', '100236', '1', '400,00');
