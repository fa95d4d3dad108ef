-- Received cheques: post-dated cheques of client 801 kept by company 1, to
-- pay titles with the write-off type 34 "Cheques de terceiros" ('T'). Key
-- 7603 is half settled, key 7604 settled, key 7605 of another local company.
INSERT INTO vorna_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, pagar, imprime_cheque_avulso,
                                  exibir_alerta_adiantamento, informar_numero_recibo) VALUES
  (34, 'Cheques de terceiros', 'T', 1, 0, 0, 0);
INSERT INTO vorna_fin.tipo_baixa_conta_default (codigo_tipo_baixa, codigo_empresa, sequencial_conta_corrente,
                                                permite_alterar_conta, permite_alterar_historico) VALUES
  (34, NULL, 1, 1, 1);

INSERT INTO vorna_fin.cheque_pre (sequencial_cheque_pre, codigo_banco, codigo_agencia, numero_conta, numero_cheque,
       vencimento, data_baixa, codigo_cliente, codigo_empresa, codigo_empresa_local, valor, valor_baixado,
       codigo_barra) VALUES
  (7601, '001', '1234', '000123456', '000101', current_date + 10, NULL, 801, 1, 1, 600.00, 0,
   '00112345018000101500001234560'),
  (7602, '237', '0452', '000078901', '004512', current_date + 25, NULL, 801, 1, 1, 400.00, 0,
   '23704522018004512700000789010'),
  (7603, '341', '1500', '000055500', '000077', current_date + 40, NULL, 801, 1, 1, 1000.00, 500.00,
   '34115002018000077300000555000'),
  (7604, '001', '1234', '000123456', '000102', current_date - 5, current_date - 2, 801, 1, 1, 250.00, 250.00,
   '00112345018000102500001234560'),
  (7605, '104', '0567', '000099887', '000555', current_date + 15, NULL, 801, 1, 2, 300.00, 0, NULL);
