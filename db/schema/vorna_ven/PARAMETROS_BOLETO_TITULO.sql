-- The collection instruction that withdraws a title from the bank (the slip
-- actions of a receivable title look for it on the title).
ALTER TABLE vorna_ven.parametros ADD COLUMN IF NOT EXISTS codigo_instrucao_cancelamento numeric(6);
