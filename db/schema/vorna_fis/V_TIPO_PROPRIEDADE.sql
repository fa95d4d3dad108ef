-- Ownership of a card holder's home.
CREATE OR REPLACE VIEW vorna_fis.v_tipo_propriedade (id, descricao) AS
  VALUES (1::numeric, 'PRÓPRIA'::varchar), (2, 'ALUGADA'), (3, 'FINANCIADA'), (4, 'OUTROS');
