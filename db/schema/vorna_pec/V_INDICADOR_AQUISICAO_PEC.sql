-- How a purchase of cattle is declared to the social security (the
-- acquisition indicator of the fiscal returns).
CREATE OR REPLACE VIEW vorna_pec.v_indicador_aquisicao_pec (codigo, descricao) AS
VALUES ('1'::varchar, 'Aquisição de produtor rural pessoa física ou segurado especial'::varchar),
       ('2', 'Aquisição de produtor rural pessoa física ou segurado especial por entidade do PAA'),
       ('3', 'Aquisição de produtor rural pessoa jurídica por entidade do PAA'),
       ('4', 'Aquisição de produtor rural pessoa física ou segurado especial, com contribuição suspensa'),
       ('5', 'Aquisição de produtor rural pessoa física ou segurado especial, isenta');
