-- The manifest as its TX2 document reads it: the row, the model's code, the
-- key's check digit and the count of carried documents by kind (1 CT-e, 2 CT,
-- 3 NF-e, 4 NF).
CREATE OR REPLACE VIEW vorna_fis.v_mdfe AS
  SELECT m.*,
         coalesce(m.modelo_documento, '58') AS modelo_codigo_documento,
         right(m.chave_acesso, 1) AS chave_acesso_digito,
         (SELECT count(*) FROM vorna_fis.mdfe_documento d WHERE d.id_mdfe = m.id_mdfe AND d.modelo_tipo = 1)
           AS total_quantidade_cte,
         (SELECT count(*) FROM vorna_fis.mdfe_documento d WHERE d.id_mdfe = m.id_mdfe AND d.modelo_tipo = 2)
           AS total_quantidade_ct,
         (SELECT count(*) FROM vorna_fis.mdfe_documento d WHERE d.id_mdfe = m.id_mdfe AND d.modelo_tipo = 3)
           AS total_quantidade_nfe,
         (SELECT count(*) FROM vorna_fis.mdfe_documento d WHERE d.id_mdfe = m.id_mdfe AND d.modelo_tipo = 4)
           AS total_quantidade_nf
    FROM vorna_fis.mdfe m;
