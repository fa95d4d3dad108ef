-- Outgoing invoices, as far as a receivable title names them; AUTORIZADA 1
-- once the tax authority authorised the e-invoice.
CREATE TABLE IF NOT EXISTS vorna_mat.nota_saida (
  sequencial_nota_saida numeric(12) PRIMARY KEY,
  codigo_empresa        numeric(4),
  numero_nota           numeric(10),
  especie               varchar(5),
  serie                 varchar(3),
  data_emissao          date,
  autorizada            numeric(1) DEFAULT 0
);
-- The e-invoice of an outgoing note (the MDF-e send checks its situation).
ALTER TABLE vorna_mat.nota_saida ADD COLUMN IF NOT EXISTS id_nota_fiscal numeric(12);
