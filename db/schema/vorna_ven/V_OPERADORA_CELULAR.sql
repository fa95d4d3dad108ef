-- Mobile phone operators as the freight-payment card service numbers them.
CREATE OR REPLACE VIEW vorna_ven.v_operadora_celular (id, descricao) AS
  VALUES (1::numeric, 'VIVO'::varchar), (2, 'CLARO'), (3, 'TIM'), (4, 'OI'), (5, 'NEXTEL'), (6, 'OUTRAS');
