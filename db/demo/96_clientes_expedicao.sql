-- Demo rows of the clients' expedition preferences: product lines (client
-- 1001 buys two, one with refused SIF codes), label layouts active, inactive
-- and not of labels, file layouts of expedition active and inactive and one
-- of receiving only; client 1001 keeps a label model of each label layout
-- (the inactive one stays stored but is not listed), its own label layout
-- and the expedition file sent by e-mail.
INSERT INTO vorna_ven.linha (sequencial_linha, codigo_linha, sigla, descricao) VALUES
  (7301, 'SUI', 'SUI', 'SUÍNOS IN NATURA'), (7302, 'EMB', 'EMB', 'EMBUTIDOS');
INSERT INTO vorna_ven.layout_exp (id_layout_exp, descricao, ativo, destino) VALUES
  (7301, 'ETIQUETA CAIXA 100X150', 1, 'ET'), (7302, 'ETIQUETA PALETE ANTIGA', 0, 'ET'),
  (7303, 'ETIQUETA PEÇA 60X40', 1, 'ET'), (7304, 'EXPORTAÇÃO DE PEDIDOS', 1, 'EX');
-- the shipping files' layouts are of expedition
UPDATE vorna_ven.layout_arquivo_exp_rec SET expedicao = 1 WHERE id_layout_arquivo_exp_rec BETWEEN 93301 AND 93304;
INSERT INTO vorna_ven.layout_arquivo_exp_rec (id_layout_arquivo_exp_rec, descricao, ativo, recepcao, expedicao, formato) VALUES
  (7301, 'EXPEDIÇÃO CLIENTE PADRÃO', 1, 0, 1, 'P'), (7302, 'EXPEDIÇÃO DESATIVADA', 0, 0, 1, 'P'),
  (7303, 'RECEPÇÃO DE CARGAS', 1, 1, 0, 'P');
INSERT INTO vorna_ven.linha_cliente (id_linha_cliente, sequencial_linha, codigo_cliente, limite_data_producao) VALUES
  (7301, 1, 1001, 30), (7302, 7301, 1001, 10);
INSERT INTO vorna_ven.restricao_sif_cliente (id_restricao_sif_cliente, codigo_cliente, codigo_sif, id_linha_cliente) VALUES
  (7301, 1001, 2507, 7301), (7302, 1001, 1234, 7301);
INSERT INTO vorna_fin.cliente_etiqueta (id_cliente_etiqueta, codigo_cliente, id_layout_exp) VALUES
  (7301, 1001, 7301), (7302, 1001, 7302);
UPDATE vorna_fin.cliente SET layout_etq_cliente_expedicao = 7303, enviar_arquivo_expedicao_email = 1,
  id_layout_arquivo_exp_rec = 7301 WHERE codigo_cliente = 1001;
