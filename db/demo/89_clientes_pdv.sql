-- Demo rows of the client record's point-of-sale tab: the module in use for
-- company 1, the client table among the exportable ones, client 1001
-- integrated in the point of sale (its flag cannot be switched off), client
-- 1040 with an export still pending (switching its flag off cancels it) and
-- an older export of 1040 cancelled already.
INSERT INTO vorna_pdv.parametro_empresa (codigo_empresa) VALUES (1) ON CONFLICT DO NOTHING;
INSERT INTO vorna_pdv.tabela_base (id_tabela_base, table_owner_quorvane, table_name_quorvane) VALUES
  (71001, 'VORNA_FIN', 'CLIENTE'), (71002, 'VORNA_VEN', 'TABELA_PRECO');
INSERT INTO vorna_pdv.tabela_exportar (id_tabela_exportar, id_tabela_base, chave) VALUES
  (71001, 71001, '1001'), (71002, 71001, '1040'), (71003, 71002, '1040');
INSERT INTO vorna_pdv.tabela_exportar_ponto_venda (id_tabela_exportar_ponto_venda, id_tabela_exportar,
  situacao_integracao, data_cancelamento, usuario_cancelamento) VALUES
  (71001, 71001, 'I', NULL, NULL),
  (71002, 71002, 'P', NULL, NULL),
  (71003, 71002, 'P', TIMESTAMP '2026-11-20 09:15:00', 'OPERADOR'),
  (71004, 71003, 'P', NULL, NULL);
UPDATE vorna_fin.cliente SET exportar_modulo_pdv = 1, desconto_venda_ecf = 2.5 WHERE codigo_cliente = 1001;
UPDATE vorna_fin.cliente SET exportar_modulo_pdv = 1, desconto_venda_ecf = 1.25 WHERE codigo_cliente = 1040;
