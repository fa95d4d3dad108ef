-- A CT-e's issue date and the value of the cargo it carries.
ALTER TABLE vorna_fis.cte
  ADD COLUMN IF NOT EXISTS data_emissao      timestamp(0),
  ADD COLUMN IF NOT EXISTS valor_total_carga numeric(15,2);
