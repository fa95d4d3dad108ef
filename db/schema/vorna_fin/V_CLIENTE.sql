-- The clients as the entity screens read them, with the codes and names of
-- the registers a client row keeps by key.
CREATE OR REPLACE VIEW vorna_fin.v_cliente AS
SELECT c.*,
       s.codigo_situacao, s.descricao AS descricao_situacao,
       r.nome AS descricao_regiao,
       se.codigo_setor_entrega, se.descricao AS descricao_setor_entrega,
       ci.descricao || ' - ' || ci.uf || ' - Km Rota ' || cr.km_rota AS descricao_cidade_regiao,
       tc.codigo_tipo_cliente,
       -- the commercial information and preferences
       tc.descricao AS descricao_tipo_cliente, tc.detalhes AS detalhe_tipo_cliente,
       tc.sequencial_tabela_preco AS tipo_cliente_seq_tabela_preco,
       ct.descricao AS descricao_cliente_tamanho, ta.descricao AS descricao_tipo_atendimento,
       cm.descricao AS descricao_cliente_metragem, cf.descricao AS descricao_cliente_funcionario,
       pv.descricao AS descricao_publico_vendas, cv.descricao AS descricao_canal_vendas, cn.descricao AS nivel,
       tt.descricao AS descricao_tipo_tabela, tf.descricao AS descricao_tipo_faturamento,
       af.descricao AS descricao_arquivo_faturamento
  FROM vorna_fin.cliente c
  LEFT JOIN vorna_fin.situacao_cliente s ON s.sequencial_situacao_cliente = c.sequencial_situacao_cliente
  LEFT JOIN vorna_fin.regiao_venda r ON r.sequencial_regiao_venda = c.sequencial_regiao_venda
  LEFT JOIN vorna_ven.setor_entrega se ON se.id_setor_entrega = c.id_setor_entrega
  LEFT JOIN vorna_fin.cidade_regiao cr ON cr.id_cidade_regiao = c.id_cidade_regiao
  LEFT JOIN vorna_fin.cidade ci ON ci.id_cidade = cr.id_cidade
  LEFT JOIN vorna_fin.tipo_cliente tc ON tc.sequencial_tipo_cliente = c.sequencial_tipo_cliente
  LEFT JOIN vorna_fin.cliente_tamanho ct ON ct.id_cliente_tamanho = c.id_cliente_tamanho
  LEFT JOIN vorna_ven.tipo_atendimento ta ON ta.id_tipo_atendimento = c.id_tipo_atendimento
  LEFT JOIN vorna_fin.cliente_metragem cm ON cm.id_cliente_metragem = c.id_cliente_metragem
  LEFT JOIN vorna_fin.cliente_funcionarios cf ON cf.id_cliente_funcionarios = c.id_cliente_funcionarios
  LEFT JOIN vorna_ven.publico_vendas pv ON pv.id_publico_vendas = c.id_publico_vendas
  LEFT JOIN vorna_ven.canal_vendas cv ON cv.id_canal_vendas = c.id_canal_vendas
  LEFT JOIN vorna_fin.cliente_niveis cn ON cn.id_cliente_niveis = c.id_cliente_niveis
  LEFT JOIN vorna_ven.tipo_tabela tt ON tt.id_tipo_tabela = c.id_tipo_tabela
  LEFT JOIN vorna_ven.tipo_faturamento tf ON tf.id_tipo_faturamento = c.id_tipo_faturamento
  LEFT JOIN vorna_ven.arquivo_faturamento af ON af.id_arquivo_faturamento = c.id_arquivo_faturamento;
