-- The sanitary inspection bodies a raw-material supplier answers to.
CREATE OR REPLACE VIEW vorna_mat.v_orgao_sanitario (codigo, descricao) AS
VALUES ('SIF'::varchar(10), 'Serviço de Inspeção Federal'::varchar(60)),
       ('SIE', 'Serviço de Inspeção Estadual'),
       ('SIM', 'Serviço de Inspeção Municipal'),
       ('SISBI', 'Sistema Brasileiro de Inspeção');
