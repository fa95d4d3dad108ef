-- DOC purposes (kinds of payment) of each paying bank.
CREATE VIEW vorna_fin.v_finalidade_doc_pagto AS
SELECT codigo AS finalidade_doc, descricao AS descricao_finalidade_doc, codigo_banco
  FROM vorna_fin.forma_lancamento_banco WHERE lista = 'FINALIDADE_DOC';
