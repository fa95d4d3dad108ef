-- Small registers the shared routines read.
INSERT INTO vorna_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, diferimento) VALUES
  ('000', 'Tributada integralmente', 0),
  ('020', 'Com redução de base de cálculo', 0),
  ('051', 'Diferimento', 1),
  ('090', 'Outras', 0);

INSERT INTO vorna_ven.categoria_pedido (sequencial_categoria_pedido, descricao, ativa) VALUES
  (1, 'Mercado interno', 1),
  (2, 'Exportação', 1),
  (3, 'Bonificação (desativada)', 0);
SELECT setval('vorna_ven.sq_categoria_pedido', 3);

INSERT INTO vorna_ven.layout_exp (id_layout_exp, descricao, ativo) VALUES
  (1, 'Layout padrão de exportação', 1);
SELECT setval('vorna_ven.sq_layout_exp', 1);
