-- Demo rows of the cooperative members, livestock advisors and cattle
-- producers (entities 1013 to 1024 of the entity demo): members paid by
-- deposit, NPR and cheque; an advisor with its commission; producers 'J' and
-- 'F' in Brazil and one abroad (its RUC is checked when the company's country
-- is not Brazil and VALIDA_RUC_REGISTRO_EXTERIOR is 1); reserved batches; two
-- signature cards; documents of kinds 1, 2 and 4, one sent to the
-- geo-monitoring service with its return address; suspension processes.
UPDATE vorna.config_vorna SET lotes_abate_manual_reservados = 1, valida_ruc_registro_exterior = 1;

INSERT INTO vorna_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, codigo_conta_pai) VALUES
  (7400, 1, '2.4', 'CAPITAL SOCIAL', NULL), (7401, 1, '2.4.01', 'COTAS DE COOPERADOS', 7400)
ON CONFLICT DO NOTHING;

UPDATE vorna_coop.cooperado c
   SET codigo_cooperado = c.id_entidade, data_admissao = DATE '2019-03-01', tipo_carreto = 'C',
       fornecedor_nao_cooperado = 0, numero_matricula = 'M-' || c.id_entidade, numero_livro = '3',
       numero_folha = (c.id_entidade - 1000)::text, valor_cota_capital_social = 15000.00,
       tipo_pessoa = CASE WHEN c.id_entidade = 1022 THEN 'J' ELSE 'F' END,
       forma_pagamento = CASE c.id_entidade WHEN 1022 THEN 'B' WHEN 1023 THEN 'N' ELSE 'C' END,
       codigo_banco = CASE WHEN c.id_entidade IN (1022, 1023) THEN '237' END,
       codigo_agencia = CASE WHEN c.id_entidade IN (1022, 1023) THEN '2290' END,
       agencia = CASE WHEN c.id_entidade IN (1022, 1023) THEN 'CAMPO GRANDE CENTRO' END,
       conta_corrente = CASE WHEN c.id_entidade IN (1022, 1023) THEN '00' || c.id_entidade || '-7' END,
       codigo_conta_contabil = 7401,
       favorecido = (SELECT e.nome FROM vorna_ven.entidade e WHERE e.id_entidade = c.id_entidade)
 WHERE c.id_entidade BETWEEN 1022 AND 1024;

INSERT INTO vorna_pec.tipo_comissao (id_tipo_comissao, descricao) VALUES
  (1, 'POR CABEÇA'), (2, 'POR ARROBA'), (3, 'PERCENTUAL SOBRE O LOTE');
INSERT INTO vorna_fin.tipo_fechamento_comissao (id_tipo_fechamento_comissao, descricao) VALUES
  (1, 'MENSAL'), (2, 'POR LOTE ABATIDO'), (3, 'QUINZENAL');
UPDATE vorna_pec.assessor_pecuario SET id_tipo_comissao = 2, id_tipo_fechamento_comissao = 2
 WHERE id_entidade = 1016;

UPDATE vorna_pec.pecuarista p
   SET tipo_pessoa = CASE p.id_entidade WHEN 1013 THEN 'A' ELSE 'F' END,
       cnpj = CASE WHEN p.id_entidade = 1013 THEN '00.001.013/0001-85' END,
       possui_cnpj = CASE WHEN p.id_entidade = 1013 THEN 1 ELSE 0 END,
       utiliza_cnpj_sefaz = 0, previdencia_contribuicao = '1',
       destaca_funrural = CASE WHEN p.id_entidade = 1014 THEN 1 ELSE 0 END,
       incidencia_funrural = CASE WHEN p.id_entidade = 1014 THEN 'F' ELSE 'R' END,
       aliquota_funrural = CASE WHEN p.id_entidade = 1014 THEN 1.50 ELSE 0 END,
       nr_lote_inicial = CASE p.id_entidade WHEN 1013 THEN 1000 WHEN 1014 THEN 2000 ELSE 3000 END,
       nr_lote_final = CASE p.id_entidade WHEN 1013 THEN 1999 WHEN 1014 THEN 2499 ELSE 3099 END
 WHERE p.id_entidade BETWEEN 1013 AND 1015;
-- the foreign producer's document is a RUC with its check digit
UPDATE vorna_pec.pecuarista SET cpf_cnpj = '80012345-0', tipo_pessoa = 'J' WHERE id_entidade = 1015;

INSERT INTO vorna_pec.pecuarista_assinatura (id_pecuarista_assinatura, id_pecuarista, usuario, data_inclusao,
  data_vigencia, cartao_assinatura_nome, cartao_assinatura_arquivo) VALUES
  (1, 1013, 'OPERADOR', TIMESTAMP '2025-02-10 09:15:00', DATE '2026-08-03', 'cartao-assinatura-2025.txt',
   convert_to('Cartão de assinatura de Pecuarista Demonstração 1013 Ltda (2025)', 'UTF8')),
  (2, 1013, 'OPERADOR', TIMESTAMP '2026-08-03 14:02:00', NULL, 'cartao-assinatura-2026.txt',
   convert_to('Cartão de assinatura de Pecuarista Demonstração 1013 Ltda (2026)', 'UTF8'));

INSERT INTO vorna_mat.integracao_api (id_integracao_api, nome, url, usuario) VALUES
  (9010, 'SMGEO', 'https://127.0.0.1:8443/smgeo', 'frigorifico-demo');

INSERT INTO vorna_pec.pecuarista_documentos (id_pecuarista_documentos, id_pecuarista, descricao, tipo,
  data_validade, resultado, data_emissao_certidao, excluido, nome_arquivo, id_integracao, url_retorno_niceplanet) VALUES
  (1, 1013, 'CERTIDÃO DE EMBARGOS', 1, NULL, 'N', DATE '2026-11-20', 0, 'certidao-embargos.pdf', 0, NULL),
  (2, 1013, 'LICENÇA DE OPERAÇÃO', 2, DATE '2027-05-31', NULL, NULL, 0, 'licenca.pdf', 0, NULL),
  (3, 1013, 'CAR DA FAZENDA SANTA RITA', 4, DATE '2028-01-15', NULL, NULL, 0, 'car-santa-rita.pdf', 4471,
   'https://127.0.0.1:8443/smgeo/retornos/4471.pdf');

INSERT INTO vorna_fis.reinf_processo (id_reinf_processo, numero_processo, codigo_tipo_processo, inicio_validade,
  fim_validade, codigo_empresa) VALUES
  (1, '10012345620244013600', 2, DATE '2024-03-01', NULL, 1),
  (2, '13502721420258', 1, DATE '2025-01-01', DATE '2026-12-31', 1),
  (3, '10098765420264013600', 2, DATE '2026-06-01', NULL, 1);
INSERT INTO vorna_pec.pecuarista_processo_judicial (id_pecuarista_proc_judicial, id_pecuarista, id_reinf_processo)
VALUES (1, 1013, 1);
