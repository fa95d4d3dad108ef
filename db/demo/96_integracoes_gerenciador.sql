-- What the e-document manager starts outside, for company 7: carrier 78001
-- takes part in trip monitoring; load manifest 78010 (all its invoices issued,
-- not sent yet) is ready for the manager's "Monitoramento" button (the
-- delivery-monitoring stand-in of fake-services answers it). Client 78001's
-- credit is handled by the receivables-financing service (Supplier Pay): its
-- invoice 78011 on that manifest went through the service (its order's
-- transaction code); invoice 78012 of the same client is in keying, for the
-- pre-authorisation check. The service's routines are the database's
-- stand-ins (pkg_supplier_pay: their calls in pkg_supplier_pay.chamada, a
-- row of pkg_supplier_pay.erro makes one fail).
INSERT INTO vorna_ven.transportadora (sequencial_transportadora, razao_social, cidade, uf,
  utiliza_sistema_monitoramento) VALUES (78001, 'Rodo Frio Transportes Ltda', 'Campo Verde', 'MT', 1);
INSERT INTO vorna_fin.cliente (codigo_cliente, razao_social, cgc, cidade, uf, forma_analise_credito, ativo_safe_trace)
  VALUES (78001, 'Distribuidora Financiada de Carnes Ltda', '06222333000155', 'Cuiabá', 'MT', 2, 0);
INSERT INTO vorna_ven.romaneio (sequencial_romaneio, codigo_empresa, sequencial_transportadora,
  sequencial_regiao_venda, placa_veiculo, possui_romaneio_transbordo, transbordo_carga, status_monitoramento, data)
  VALUES (78010, 7, 78001, 3, 'RBC2F34', 0, 0, 'P', TIMESTAMP '2026-12-28 07:00:00');
INSERT INTO vorna_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, sequencial_romaneio,
  situacao, supplier_pay_codigo_transacao) VALUES
  (78011, 78011, 7, 78001, 78010, 'F', 'SP-2026-000781'),
  (78012, 78012, 7, 78001, NULL, 'A', NULL);
INSERT INTO vorna_mat.nota_saida (sequencial_nota_saida, codigo_empresa, numero_nota, nota_saida, especie, serie,
  data_emissao, data_saida, situacao, codigo_cliente, sequencial_pedido, sequencial_romaneio, valor_total) VALUES
  (78011, 7, 78011, 78011, 'NF', '1', DATE '2026-12-28', DATE '2026-12-28', 'I', 78001, 78011, 78010, 12640.00),
  (78012, 7, 78012, 78012, 'NF', '1', DATE '2026-12-28', NULL, 'G', 78001, 78012, NULL, 3180.50);
INSERT INTO vorna_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, especie, numero_nota, serie, situacao,
  tipo_documento, forma_emissao, data_emissao, sequencial_nota_saida) VALUES
  (78011, 7, 'NF-e', 78011, '1', 'A', 1, 1, TIMESTAMP '2026-12-28 08:00:00', 78011),
  (78012, 7, 'NF-e', 78012, '1', 'D', 1, 1, TIMESTAMP '2026-12-28 08:30:00', 78012);
