-- Cheques printed on matrix printers: whether the company's cheques carry
-- the amount in figures before the words, and the ledger account of a client
-- paid by cheque (the list of cheques issued shows it).
ALTER TABLE vorna_fin.parametros ADD COLUMN IF NOT EXISTS imprimir_valor_extenso numeric(1) DEFAULT 0;
ALTER TABLE vorna_fin.cliente ADD COLUMN IF NOT EXISTS codigo_conta_contabil numeric(10);
