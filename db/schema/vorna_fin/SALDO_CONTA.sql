-- Daily totals of a bank account's movements, kept by a trigger on
-- MOVIMENTO_BANCARIO: the balance at a day is the sum of SALDO_DIA up to it.
CREATE TABLE vorna_fin.saldo_conta (
  sequencial_conta_corrente numeric(12) NOT NULL,
  data                      date NOT NULL,
  valor_credito             numeric(17,2) NOT NULL DEFAULT 0,
  valor_debito              numeric(17,2) NOT NULL DEFAULT 0,
  saldo_dia                 numeric(17,2) NOT NULL DEFAULT 0,
  PRIMARY KEY (sequencial_conta_corrente, data)
);
