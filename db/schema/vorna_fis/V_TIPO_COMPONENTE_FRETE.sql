-- Kinds of freight-payment components.
CREATE OR REPLACE VIEW vorna_fis.v_tipo_componente_frete (codigo, descricao) AS
  VALUES (1::numeric, 'VALE PEDÁGIO'::varchar), (2, 'IMPOSTOS, TAXAS E CONTRIBUIÇÕES'), (3, 'DESPESAS'),
         (99, 'OUTROS');
