-- The kinds of an entity's e-mail addresses; FA is the billing address.
CREATE OR REPLACE VIEW vorna_ven.v_tipo_email AS
SELECT codigo::varchar(2) AS codigo, descricao::varchar(30) AS descricao
  FROM (VALUES ('FI', 'FINANCEIRO'), ('FA', 'FATURAMENTO'), ('CO', 'COMERCIAL'), ('EX', 'EXPORTAÇÃO'),
               ('PE', 'PESSOAL'), ('CP', 'COMPRAS')) AS t (codigo, descricao);
