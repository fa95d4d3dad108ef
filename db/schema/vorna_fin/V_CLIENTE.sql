-- The clients as the entity screens read them, with the codes and names of
-- the registers a client row keeps by key.
CREATE OR REPLACE VIEW vorna_fin.v_cliente AS
SELECT c.*,
       s.codigo_situacao, s.descricao AS descricao_situacao,
       r.nome AS descricao_regiao,
       se.codigo_setor_entrega, se.descricao AS descricao_setor_entrega,
       ci.descricao || ' - ' || ci.uf || ' - Km Rota ' || cr.km_rota AS descricao_cidade_regiao,
       tc.codigo_tipo_cliente
  FROM vorna_fin.cliente c
  LEFT JOIN vorna_fin.situacao_cliente s ON s.sequencial_situacao_cliente = c.sequencial_situacao_cliente
  LEFT JOIN vorna_fin.regiao_venda r ON r.sequencial_regiao_venda = c.sequencial_regiao_venda
  LEFT JOIN vorna_ven.setor_entrega se ON se.id_setor_entrega = c.id_setor_entrega
  LEFT JOIN vorna_fin.cidade_regiao cr ON cr.id_cidade_regiao = c.id_cidade_regiao
  LEFT JOIN vorna_fin.cidade ci ON ci.id_cidade = cr.id_cidade
  LEFT JOIN vorna_fin.tipo_cliente tc ON tc.sequencial_tipo_cliente = c.sequencial_tipo_cliente;
