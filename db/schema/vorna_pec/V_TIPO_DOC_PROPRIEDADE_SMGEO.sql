-- Document kinds of a rural property at the livestock geo-monitoring service
-- and their sub-kinds (by the kind's code).
CREATE OR REPLACE VIEW vorna_pec.v_tipo_doc_propriedade_smgeo (codigo, descricao) AS
VALUES (1::numeric, 'Documentos da propriedade'::varchar),
       (2, 'Documentos ambientais'),
       (3, 'Documentos sanitários');
