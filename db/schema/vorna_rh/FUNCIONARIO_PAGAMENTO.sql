-- The treasury rights of a user (1 grants): cancellations and reversals of
-- payments, changes of bank movements and of their accounts.
ALTER TABLE vorna_rh.funcionario ADD COLUMN IF NOT EXISTS cancelar_liquidacao numeric(1) DEFAULT 0;
ALTER TABLE vorna_rh.funcionario ADD COLUMN IF NOT EXISTS alterar_movimento_bancario numeric(1) DEFAULT 0;
ALTER TABLE vorna_rh.funcionario ADD COLUMN IF NOT EXISTS permite_alterar_conta_bancario numeric(1) DEFAULT 0;
