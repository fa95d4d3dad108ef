-- 1: the commitment may be charged by a bank movement.
ALTER TABLE vorna_ger.empenho ADD COLUMN IF NOT EXISTS permite_movimento_bancario numeric(1) DEFAULT 1;
-- The ledger account a commitment and cost object post to.
ALTER TABLE vorna_ger.empenho_conta ADD COLUMN IF NOT EXISTS codigo_conta_contabil numeric(10);
