-- What a certificate of the geo-monitoring service can say.
CREATE OR REPLACE VIEW vorna_pec.v_result_doc_pecuarista_smgeo (codigo, descricao) AS
VALUES ('N'::varchar, 'Negativa'::varchar),
       ('P', 'Positiva'),
       ('E', 'Positiva com efeito de negativa');
