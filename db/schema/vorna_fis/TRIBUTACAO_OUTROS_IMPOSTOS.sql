-- What the invoice's tax rows keep besides kind, type, base, rate and amount:
-- the corresponding ICMS rate of a summary row, and for an other tax its
-- operation nature, withholding code and whether the document states it
-- ("1" stated, "0" not).
ALTER TABLE vorna_fis.tributacao_entrada
  ADD COLUMN IF NOT EXISTS aliquota_icms_corresp    numeric(9,4),
  ADD COLUMN IF NOT EXISTS codigo_natureza_operacao numeric(7,3),
  ADD COLUMN IF NOT EXISTS codigo_retencao          varchar(10),
  ADD COLUMN IF NOT EXISTS destacado                varchar(1) DEFAULT '0';
-- Whether the company recovers the IPI of its purchases (0: the invoice's
-- IPI rows take no rate nor amount).
ALTER TABLE vorna.config_vorna ADD COLUMN IF NOT EXISTS recupera_ipi numeric(1) DEFAULT 1;
