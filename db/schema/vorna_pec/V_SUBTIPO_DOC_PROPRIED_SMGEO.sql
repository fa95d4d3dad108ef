CREATE OR REPLACE VIEW vorna_pec.v_subtipo_doc_propried_smgeo (codigo, codigo_tipo, descricao) AS
VALUES (1::numeric, 1::numeric, 'Matrícula do imóvel'::varchar),
       (2, 1, 'CCIR'),
       (3, 1, 'Contrato de arrendamento'),
       (4, 2, 'Cadastro Ambiental Rural (CAR)'),
       (5, 2, 'Licença ambiental'),
       (6, 3, 'Ficha sanitária da propriedade');
