-- Demo rows of the clients' commercial information and commercial
-- preferences: a client type with default price tables (21) and one without
-- (1), service types with items (72001) and without (72002), the channels of
-- a type and of a type for one service, price tables of two companies (one
-- cancelled), resale and other activities, freight modalities and the
-- price-table kinds. Client 1001 has categories, a default price table and
-- a resale activity; client 1002 buys from the type that keeps its tables.
INSERT INTO vorna_ven.canal_vendas (id_canal_vendas, descricao) VALUES
  (72001, 'VAREJO TRADICIONAL'), (72002, 'ATACADO'), (72003, 'AUTOSSERVIÇO');
INSERT INTO vorna_ven.publico_vendas (id_publico_vendas, descricao) VALUES
  (72001, 'CONSUMIDOR FINAL'), (72002, 'REVENDA');
INSERT INTO vorna_fin.cliente_tamanho (id_cliente_tamanho, descricao) VALUES (72001, 'PEQUENO'), (72002, 'GRANDE');
INSERT INTO vorna_fin.cliente_metragem (id_cliente_metragem, descricao) VALUES
  (72001, 'ATÉ 100 M²'), (72002, 'ACIMA DE 100 M²');
INSERT INTO vorna_fin.cliente_funcionarios (id_cliente_funcionarios, descricao) VALUES
  (72001, 'ATÉ 10'), (72002, 'DE 11 A 50');
INSERT INTO vorna_fin.cliente_niveis (id_cliente_niveis, descricao) VALUES (72001, 'OURO'), (72002, 'PRATA');
INSERT INTO vorna_ven.tipo_atendimento (id_tipo_atendimento, descricao) VALUES
  (72001, 'AUTOSSERVIÇO'), (72002, 'BALCÃO');
INSERT INTO vorna_ven.tipo_atendimento_item (id_tipo_atendimento_item, id_tipo_atendimento, bandejado,
  id_cliente_metragem, id_cliente_funcionarios, id_cliente_niveis) VALUES
  (72001, 72001, 1, 72002, 72002, 72001), (72002, 72001, 0, 72001, 72001, 72002);

INSERT INTO vorna_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, descricao, codigo_empresa, cancelado) VALUES
  (72001, 201, 'TABELA FILIAL RONDONÓPOLIS', 2, 0), (72002, 202, 'TABELA PROMOCIONAL (CANCELADA)', 1, 1);
UPDATE vorna_fin.tipo_cliente SET detalhes = 'Lojas de autosserviço', id_canal_vendas = 72001,
  utiliza_tabela_preco_padrao = 0 WHERE sequencial_tipo_cliente = 1;
INSERT INTO vorna_fin.tipo_cliente (sequencial_tipo_cliente, codigo_tipo_cliente, descricao, detalhes,
  utiliza_tabela_preco_padrao, sequencial_tabela_preco, id_canal_vendas) VALUES
  (72001, 21, 'REDE ATACADISTA', 'Redes com tabela negociada', 1, 7101, 72002);
INSERT INTO vorna_fin.tipo_cliente_tabela_preco (id_tipo_cliente_tabela_preco, sequencial_tipo_cliente,
  sequencial_tabela_preco) VALUES (72001, 72001, 7102);
INSERT INTO vorna_fin.tipo_cliente_canal (id_tipo_cliente_canal, sequencial_tipo_cliente, id_tipo_atendimento,
  id_canal_vendas) VALUES (72001, 1, 72001, 72003);

INSERT INTO vorna_ven.cnae (id_cnae, codigo_cnae, descricao, revenda) VALUES
  (72001, '4711-3/02', 'Comércio varejista de mercadorias em geral, com predominância de produtos alimentícios - '
                       'supermercados', 1),
  (72002, '5611-2/01', 'Restaurantes e similares', 0),
  (72003, '8411-6/00', 'Administração pública em geral', 0);
INSERT INTO vorna_fis.modalidade_frete_nfe (codigo, descricao, tipo_transporte) VALUES
  ('0', 'Contratação do Frete por conta do Remetente (CIF)', 'T'),
  ('1', 'Contratação do Frete por conta do Destinatário (FOB)', 'T'),
  ('2', 'Contratação do Frete por conta de Terceiros', 'T'),
  ('3', 'Transporte Próprio por conta do Remetente', 'P'),
  ('4', 'Transporte Próprio por conta do Destinatário', 'P'),
  ('9', 'Sem Ocorrência de Transporte', 'X');
INSERT INTO vorna_ger.tipo_alcada (id_tipo_alcada, descricao) VALUES (72001, 'GERÊNCIA COMERCIAL');
INSERT INTO vorna_ven.tipo_tabela (id_tipo_tabela, descricao, necessita_aprovacao, necessita_permissao,
  id_tipo_alcada, permitir_alterar_preco, tabela_custo, tabela_venda, campanha_venda) VALUES
  (72001, 'VENDA NORMAL', 0, 0, NULL, 1, 0, 1, 0),
  (72002, 'CUSTO INDUSTRIAL', 1, 0, 72001, 0, 1, 0, 0),
  (72003, 'CAMPANHA DE FIM DE ANO', NULL, 0, NULL, 1, 0, 1, 1);
INSERT INTO vorna_ven.tipo_faturamento (id_tipo_faturamento, descricao) VALUES (72001, 'NORMAL'), (72002, 'ANTECIPADO');
INSERT INTO vorna_ven.arquivo_faturamento (id_arquivo_faturamento, descricao) VALUES (72001, 'EDI PADRÃO');

UPDATE vorna_fin.cliente SET sequencial_tipo_cliente = 1, id_cliente_tamanho = 72002, id_tipo_atendimento = 72001,
  id_cliente_metragem = 72002, id_cliente_funcionarios = 72002, id_cliente_niveis = 72001, bandejado = 1,
  id_publico_vendas = 72002, id_canal_vendas = 72003, utiliza_tabela_preco_padrao = 0, id_tipo_tabela = 72001,
  id_tipo_faturamento = 72001, id_arquivo_faturamento = 72001, codigo_modalidade_frete = 0, consumidor_final = 0
 WHERE codigo_cliente = 1001;
UPDATE vorna_fin.cliente SET sequencial_tipo_cliente = 72001, utiliza_tabela_preco_padrao = 1,
  id_canal_vendas = 72002 WHERE codigo_cliente = 1002;
INSERT INTO vorna_ven.categoria_pedido_cliente (id_categoria_pedido_cliente, codigo_cliente,
  sequencial_categoria_pedido, "default") VALUES (72001, 1001, 1, 1), (72002, 1001, 2, 0);
INSERT INTO vorna_fin.cliente_tabela_preco (id_cliente_tabela_preco, codigo_cliente, sequencial_tabela_preco, padrao)
  VALUES (72001, 1001, 7101, 1), (72002, 1002, 7101, 1), (72003, 1002, 7102, 0);
INSERT INTO vorna_ven.cnae_cliente (id_cnae_cliente, codigo_cliente, id_cnae) VALUES (72001, 1001, 72001);
