-- Purchase requests as the consumption-history report prints them; the key
-- is the year followed by the number in six digits.
CREATE OR REPLACE VIEW vorna_mat.v_historico_consumo_compra AS
SELECT s.ano_solicitacao * 1000000 + s.numero_solicitacao AS sequencial_solicitacao, s.codigo_empresa, s.ano_solicitacao, s.numero_solicitacao, s.codigo_material,
       m.nome AS nome_material, m.grupo, m.familia, m.unidade, s.data, s.previsao_entrega, s.quantidade,
       f.nome AS solicitante, s.observacao, s.situacao
  FROM vorna_mat.solicitacao_compra s
  JOIN vorna_mat.material m ON m.codigo_material = s.codigo_material
  LEFT JOIN vorna_rh.funcionario f ON f.codigo_funcionario = s.codigo_funcionario;
