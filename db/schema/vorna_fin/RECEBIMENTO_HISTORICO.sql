-- The receipts a receivable title's history shows: bank receipts (with the
-- bank movement that credited them), cheque receipts (through the link to
-- the post-dated cheque), both written by the settlement (WORK_RECEBIMENTO),
-- the invoice receipts of the offset with their exchange-contract movements,
-- and the receipts awaiting approval.
-- Exchange-contract movements of an invoice receipt: VALOR in the title's
-- currency, TAXA_CONVERSAO to the national one.
CREATE TABLE IF NOT EXISTS vorna_fin.movimento_contrato_cambio (
  id_movimento_contrato_cambio numeric(12) PRIMARY KEY,
  id_recebimento_fatura        numeric(12) NOT NULL,
  valor                        numeric(15,2) NOT NULL,
  taxa_conversao               numeric(17,8) NOT NULL
);
CREATE INDEX IF NOT EXISTS movimento_contrato_cambio_recebimento ON vorna_fin.movimento_contrato_cambio (id_recebimento_fatura);
