-- The tax rows of incoming invoices as the invoice editor reads them.
CREATE OR REPLACE VIEW vorna_mat.v_tributacao_entrada AS
SELECT t.sequencial_tributacao_entrada, t.sequencial_nota_entrada, t.codigo_tipo_imposto, t.codigo_tipo_tributacao,
       t.aliquota, t.base_calculo, t.imposto_creditado, t.observacoes, t.id_tipo_retencao_irrf,
       t.aliquota_icms_corresp, t.codigo_natureza_operacao, t.codigo_retencao, t.destacado
  FROM vorna_fis.tributacao_entrada t;
