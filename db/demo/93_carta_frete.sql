-- The manager's load-manifest and freight-letter services: carrier 93500
-- (two addresses, notice template 93900) with the branch's (company 2)
-- manifests 93001 (12 authorised invoices, plate QBA4F21) and 93002 (3
-- authorised invoices); company 1's subcontracted
-- CT-e 93801 (letter with a CIOT registration), 93802 (letter printed before)
-- and 93803 (a new letter without CIOT); OPERADOR may print clean second
-- copies, AUXILIAR may not.
UPDATE vorna_fis.empresa SET mail_faturamento_saida = 'faturamento@serraazul.com.br', inscricao_estadual = '131234567',
       endereco = COALESCE(endereco, 'Rodovia BR-163'), numero = COALESCE(numero, 'km 12'),
       bairro = COALESCE(bairro, 'Distrito Industrial'), cidade = COALESCE(cidade, 'Cuiabá'),
       uf = COALESCE(uf, 'MT'), cep = COALESCE(cep, '78098-000')
 WHERE codigo_empresa = 1;
UPDATE vorna_fis.empresa SET mail_faturamento_saida = 'faturamento.filial@serraazul.com.br'
 WHERE codigo_empresa = 2;

INSERT INTO vorna_ven.entidade (id_entidade, codigo_entidade, nome, cpf_cnpj) VALUES
  (93500, 93500, 'Transportes Rio Verde Ltda', '11222333000181');
INSERT INTO vorna_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES
  (93501, 93500, 'L', 'logistica@rioverde.com.br'),
  (93502, 93500, 'F', 'frota@rioverde.com.br');
INSERT INTO vorna.processo_notificacao (id_processo_notificacao, descricao, remetente_default) VALUES
  (93900, 'Aviso de carregamento à transportadora', 'faturamento@serraazul.com.br');
INSERT INTO vorna.auto_texto (id_auto_texto, id_processo_notificacao, assunto, mensagem) VALUES
  (93900, 93900, 'Carregamento do romaneio <sequencial_romaneio> - placa <placa_veiculo>',
   'Prezados <Razao_Social_Transportadora>,' || E'\r\n\r\n' || 'Seguem as notas do carregamento:' || E'\r\n\r\n'
   || '<lista_dados_notas>' || E'\r\n' || 'Atenciosamente,' || E'\r\n' || '<razao_social_empresa>');
INSERT INTO vorna_ven.transportadora (sequencial_transportadora, id_entidade, razao_social, cgc,
  enviar_email_transportadora, id_auto_texto, subcontratado, subcontratado_frota_propria) VALUES
  (93500, 93500, 'Transportes Rio Verde Ltda', '11222333000181', 1, 93900, 1, 0);

INSERT INTO vorna_ven.romaneio (sequencial_romaneio, codigo_empresa, sequencial_transportadora, placa_veiculo) VALUES
  (93001, 2, 93500, 'QBA4F21'), (93002, 2, 93500, 'RTX2B10');
INSERT INTO vorna_mat.nota_saida (sequencial_nota_saida, codigo_empresa, numero_nota, serie, data_emissao,
  sequencial_romaneio, sequencial_pedido, peso_bruto, valor_total)
SELECT 93100 + n, 2, 93100 + n, '1', DATE '2026-12-22', CASE WHEN n <= 12 THEN 93001 ELSE 93002 END,
       93600 + n, 1200 + 15.5 * n, 4250.75 + 100 * n
  FROM generate_series(1, 23) n WHERE n <= 12 OR n BETWEEN 21 AND 23;
INSERT INTO vorna_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, serie, numero_nota, tipo_documento, situacao,
  chave_acesso, data_emissao, data_autorizacao, sequencial_nota_saida)
SELECT s.sequencial_nota_saida, 2, '1', s.numero_nota, 1, 'A',
       pg_temp.chave_demo(51, TIMESTAMP '2026-12-22 08:00:00', '12457836000280', 55, 1, s.numero_nota, 1,
                          40000000 + s.numero_nota),
       TIMESTAMP '2026-12-22 08:00:00', TIMESTAMP '2026-12-22 08:05:00', s.sequencial_nota_saida
  FROM vorna_mat.nota_saida s WHERE s.sequencial_romaneio IN (93001, 93002);

INSERT INTO vorna_fis.cte (id_cte, codigo_empresa, numero_cte, serie, chave_acesso, situacao, emitente_id_entidade,
  data_emissao) VALUES
  (93801, 1, 5101, '1', NULL, 'A', 93500, TIMESTAMP '2026-12-22 09:00:00'),
  (93802, 1, 5102, '1', NULL, 'A', 93500, TIMESTAMP '2026-12-20 09:00:00'),
  (93803, 1, 5103, '1', NULL, 'A', 93500, TIMESTAMP '2026-12-22 10:00:00');
INSERT INTO vorna_fis.cte_carta_frete (sequencial_carta_frete, id_cte, registro_ciot, sequencial_transportadora,
  valor_total, valor_seguro, valor_pedagio, valor_inss, valor_sest_senat, valor_irrf, valor_adiantamento,
  descricao_carga, peso_carga) VALUES
  (93901, 93801, '000123456789', 93500, 4800.00, 35.00, 120.00, 52.80, 21.12, 0, 1500.00, 'Carne bovina resfriada', 18450),
  (93902, 93802, NULL, 93500, 3200.00, 20.00, 80.00, 35.20, 14.08, 0, 800.00, 'Miúdos congelados', 9200),
  (93903, 93803, NULL, 93500, 2750.00, 18.00, 60.00, 30.25, 12.10, 0, 0, 'Carne bovina congelada', 12000);
INSERT INTO vorna_fis.cte_carta_frete_emissao (id_cte_carta_frete_emissao, id_cte_carta_frete, usuario, data) VALUES
  (93001, 93902, 'OPERADOR', TIMESTAMP '2026-12-20 09:30:00');
INSERT INTO vorna_fis.parametros_usuario_2via (usuario) VALUES ('OPERADOR');
