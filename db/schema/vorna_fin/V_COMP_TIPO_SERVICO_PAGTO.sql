-- Service complements of each paying bank.
CREATE VIEW vorna_fin.v_comp_tipo_servico_pagto AS
SELECT codigo AS comp_tipo_servico, descricao AS descricao_comp_tipo_servico, codigo_banco
  FROM vorna_fin.forma_lancamento_banco WHERE lista = 'COMP_TIPO_SERVICO';
