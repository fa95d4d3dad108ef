-- Demo notification processes, their templates and the entities' addresses.
INSERT INTO vorna.processo_notificacao (id_processo_notificacao, descricao, remetente_default) VALUES
  (1, 'Financeiro', 'financeiro@serraazul.com.br'),
  (2, 'Compras', 'compras@serraazul.com.br');

INSERT INTO vorna.auto_texto (id_auto_texto, id_processo_notificacao, assunto, mensagem) VALUES
  (1, 1, 'Títulos em aberto - <NOME>',
   E'Prezado(a) <NOME>,\r\n\r\nSeguem em anexo os boletos dos títulos em aberto: <LISTA_ANEXO>.\r\n\r\nAtenciosamente,\r\nDepartamento Financeiro'),
  (2, 2, 'Pedido de compra',
   E'Prezados,\r\n\r\nSegue o pedido de compra em anexo.\r\n\r\nAtenciosamente,\r\nCompras');

INSERT INTO vorna_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES
  (1, 1, 'FI', 'financeiro@serraazul.com.br'),
  (2, 1, 'CO', 'comercial@serraazul.com.br'),
  (3, 2, 'CP', 'compras@rotadocerrado.com.br');
SELECT setval('vorna_ven.sq_entidade_email', 3);
