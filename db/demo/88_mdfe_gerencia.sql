-- Closed cargo manifests for the manager's MDF-e tab ("erp-host mdfe"): 9001
-- to 9003 of the TX2 document stay in entry; 9004 in processing, 9005
-- authorised, 9006 cancelled, 9007 closed, each on a load manifest whose
-- invoice is authorised (9101 on manifest 9801 of 9001; 9102 on 9802).
UPDATE vorna_fis.mdfe SET situacao_fechamento = 'F', sequencial_romaneio = 9801, usuario_criacao = 'operador'
 WHERE id_mdfe BETWEEN 9001 AND 9003;

INSERT INTO vorna_fis.mdfe (id_mdfe, codigo_empresa, modelo_documento, numero_mdfe, serie, chave_acesso, situacao_mdfe,
  tipo_ambiente, tipo_emitente, modalidade_transporte, data_emissao, forma_emissao, uf_carregamento_inicial,
  uf_descarregamento_final, emitente_uf_codigo_ibge, emitente_cnpj, emitente_ie, emitente_nome, emitente_municipio_codigo,
  emitente_municipio, emitente_uf, total_valor_mercadoria_transp, total_unidade_medida_carga, total_peso_bruto_carga,
  veiculo1_codigo, veiculo1_placa, veiculo1_tara, veiculo1_tipo_rodado, veiculo1_tipo_carroceria, veiculo1_uf,
  situacao_fechamento, sequencial_romaneio, usuario_criacao, usuario_transmissao, data_autorizacao, numero_protocolo,
  data_cancelamento, usuario_cancelamento, justificativa_cancelamento, numero_protocolo_cancelamento,
  data_encerramento, numero_protocolo_encerramento, usuario_encerramento) VALUES
  (9004, 1, '58', 1504, '1', '51261212457836000107580010000015041000915045', 'P', 2, 1, 1, '2026-12-27 16:00:00', 1,
   'MT', 'GO', 51, '12457836000107', '131234567', 'Frigorífico Serra Azul S.A.', 5103403, 'Cuiabá', 'MT',
   92000.00, '01', 8200.5, 'CV01', 'QAB1C23', 9800, '03', '02', 'MT', 'F', 9802, 'operador', 'operador',
   NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (9005, 1, '58', 1505, '1', '51261212457836000107580010000015051000915050', 'A', 2, 1, 1, '2026-12-27 16:10:00', 1,
   'MT', 'GO', 51, '12457836000107', '131234567', 'Frigorífico Serra Azul S.A.', 5103403, 'Cuiabá', 'MT',
   87500.00, '01', 7900, 'CV01', 'QAB1C23', 9800, '03', '02', 'MT', 'F', 9802, 'operador', 'operador',
   '2026-12-27 16:12:00', '951260000001505', NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (9006, 1, '58', 1506, '1', '51261212457836000107580010000015061000915066', 'C', 2, 1, 1, '2026-12-27 16:20:00', 1,
   'MT', 'GO', 51, '12457836000107', '131234567', 'Frigorífico Serra Azul S.A.', 5103403, 'Cuiabá', 'MT',
   45000.00, '01', 4100, 'CV01', 'QAB1C23', 9800, '03', '02', 'MT', 'F', 9802, 'operador', 'operador',
   '2026-12-27 16:22:00', '951260000001506', '2026-12-27 17:00:00', 'operador', 'Carga transferida para outro veículo',
   '951260000011506', NULL, NULL, NULL),
  (9007, 1, '58', 1507, '1', '51261212457836000107580010000015071000915071', 'E', 2, 1, 1, '2026-12-26 08:00:00', 1,
   'MT', 'MT', 51, '12457836000107', '131234567', 'Frigorífico Serra Azul S.A.', 5103403, 'Cuiabá', 'MT',
   61000.00, '01', 5200, 'CV01', 'QAB1C23', 9800, '03', '02', 'MT', 'F', 9802, 'operador', 'operador',
   '2026-12-26 08:02:00', '951260000001507', NULL, NULL, NULL, NULL, '2026-12-26 18:00:00', '951260000021507',
   'operador');

INSERT INTO vorna_mat.nota_saida (sequencial_nota_saida, codigo_empresa, numero_nota, especie, serie, data_emissao,
                                  autorizada, sequencial_romaneio, id_nota_fiscal) VALUES
  (9811, 1, 4101, 'NFE', '1', '2026-12-27', 1, 9801, 9101),
  (9812, 1, 4102, 'NFE', '1', '2026-12-27', 1, 9802, 9102);

-- The manager's other lists: the second load manifest's invoice delivered
-- again, the commitment term's template, the first invoice's instalments
-- (the zero one is left out of the conference), a paper CT and a CT-e of
-- another issuer (which may be cancelled), the vehicles of a CT-e.
UPDATE vorna_mat.nota_saida SET reentrega = 1 WHERE sequencial_nota_saida = 9812;
UPDATE vorna_ven.parametros SET id_documento_termo_compromisso = 1 WHERE codigo_empresa = 1;
INSERT INTO vorna_nfe.nota_fiscal_fatura (id_nota_fiscal, numero, valor, vencimento) VALUES
  (9101, '4101/1', 1500.00, '2027-01-26'), (9101, '4101/2', 0.00, '2027-02-26'), (9101, '4101/3', 1500.00, '2027-02-26');
INSERT INTO vorna_fis.categoria_cte (id_categoria_cte, descricao, documento_emitido_fora_sistema) VALUES
  (9801, 'Emitidos por terceiros', 1);
INSERT INTO vorna_fis.cte (id_cte, codigo_empresa, numero_cte, serie, situacao, especie, id_categoria_cte,
                           data_emissao, valor_total_carga) VALUES
  (9805, 1, 305, '1', 'A', 'CT', NULL, '2026-12-27 07:00:00', 8200.00),
  (9806, 1, 306, '1', 'A', 'CTe', 9801, '2026-12-27 07:30:00', 9100.00);
