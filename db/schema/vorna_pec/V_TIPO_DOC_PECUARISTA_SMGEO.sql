-- Document kinds of the livestock geo-monitoring service. Kind 1 is a
-- certificate (emission date and result); kinds 2 and 4 have a validity.
CREATE OR REPLACE VIEW vorna_pec.v_tipo_doc_pecuarista_smgeo (codigo, descricao) AS
VALUES (1::numeric, 'Certidão de embargos ambientais'::varchar),
       (2, 'Licença ambiental da propriedade'),
       (3, 'Declaração do produtor'),
       (4, 'Cadastro Ambiental Rural');
