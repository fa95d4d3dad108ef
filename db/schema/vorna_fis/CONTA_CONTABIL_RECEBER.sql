-- A ledger account may be closed to the finance module.
ALTER TABLE vorna_fis.conta_contabil ADD COLUMN IF NOT EXISTS tipo_empenho_financeiro numeric(1) DEFAULT 1;
