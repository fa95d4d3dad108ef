-- The instalments of an invoice: number, amount and due date.
CREATE TABLE IF NOT EXISTS vorna_nfe.nota_fiscal_fatura (
  id_nota_fiscal numeric(12) NOT NULL,
  numero         varchar(20) NOT NULL,
  valor          numeric(15,2),
  vencimento     date,
  PRIMARY KEY (id_nota_fiscal, numero)
);
