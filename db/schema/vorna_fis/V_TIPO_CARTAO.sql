-- Freight-payment card types.
CREATE OR REPLACE VIEW vorna_fis.v_tipo_cartao (codigo, descricao) AS
  VALUES (1::numeric, 'CARTÃO FRETE'::varchar), (2, 'CARTÃO PEDÁGIO'), (3, 'CARTÃO FRETE E PEDÁGIO');
