-- How the employee's runs hand over the documents they make: "V" only views
-- them, whatever the run asked.
ALTER TABLE vorna_rh.funcionario ADD COLUMN IF NOT EXISTS modo_emissao_documento_edoc varchar(1);
