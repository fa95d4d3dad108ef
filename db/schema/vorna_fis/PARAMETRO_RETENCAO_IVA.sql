-- IVA retention settings per company (country 5860): the voucher template
-- and the retention rates.
CREATE TABLE vorna_fis.parametro_retencao_iva (
  codigo_empresa                 numeric(4) PRIMARY KEY,
  id_layout_comprovante_retencao numeric(12),
  retencao_aliquota_5            numeric(7,4) DEFAULT 30,
  retencao_aliquota_10           numeric(7,4) DEFAULT 30,
  valor_piso_retencao            numeric(15,2) DEFAULT 0
);
