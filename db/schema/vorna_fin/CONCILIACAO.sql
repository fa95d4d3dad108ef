-- Reconciliation of movements against the bank statement: the day a movement
-- was found on the statement.
CREATE TABLE IF NOT EXISTS vorna_fin.conciliacao (
  id_conciliacao                numeric(12) PRIMARY KEY,
  sequencial_movimento_bancario numeric(12) NOT NULL,
  data                          date NOT NULL,
  usuario                       varchar(30)
);
CREATE INDEX IF NOT EXISTS conciliacao_movimento ON vorna_fin.conciliacao (sequencial_movimento_bancario);
