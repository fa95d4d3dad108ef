-- Forms of launch of each paying bank.
CREATE VIEW vorna_fin.v_descricao_modalidade_pagto AS
SELECT codigo AS modalidade_pagamento, descricao AS descricao_modalidade, codigo_banco, tipo,
       enviar_observacao AS eviar_observacao
  FROM vorna_fin.forma_lancamento_banco WHERE lista = 'MODALIDADE';
