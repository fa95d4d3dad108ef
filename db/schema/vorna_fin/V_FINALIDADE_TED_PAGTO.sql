-- TED purposes of each paying bank.
CREATE VIEW vorna_fin.v_finalidade_ted_pagto AS
SELECT codigo AS finalidade_ted, descricao AS descricao_finalidade_ted, codigo_banco
  FROM vorna_fin.forma_lancamento_banco WHERE lista = 'FINALIDADE_TED';
