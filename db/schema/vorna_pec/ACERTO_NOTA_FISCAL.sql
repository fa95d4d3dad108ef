-- The invoices a cattle settlement closes, and what the settlement carries
-- for the payable title's origin tab: its advance, cattle order and date.
CREATE TABLE IF NOT EXISTS vorna_pec.acerto_nota_fiscal (
  id_acerto_nota_fiscal   numeric(12) PRIMARY KEY,
  id_acerto               numeric(12) NOT NULL,
  sequencial_nota_entrada numeric(12) NOT NULL
);
CREATE INDEX IF NOT EXISTS acerto_nota_fiscal_acerto ON vorna_pec.acerto_nota_fiscal (id_acerto);
ALTER TABLE vorna_pec.acerto ADD COLUMN IF NOT EXISTS valor_adiantamento numeric(15,2);
ALTER TABLE vorna_pec.acerto ADD COLUMN IF NOT EXISTS id_ordem_compra_gado numeric(12);
ALTER TABLE vorna_pec.acerto ADD COLUMN IF NOT EXISTS data_acerto date;
