-- The kinds of process of the fiscal returns (1 administrative, 2 judicial).
CREATE OR REPLACE VIEW vorna_fis.v_reinf_tipo_processo (codigo, descricao) AS
VALUES (1::numeric, 'Administrativo'::varchar), (2::numeric, 'Judicial'::varchar);
