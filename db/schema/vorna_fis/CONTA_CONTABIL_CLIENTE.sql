-- The ledger accounts the accounting parameters allow for clients.
CREATE TABLE vorna_fis.conta_contabil_cliente (
  codigo_conta_contabil numeric(10) PRIMARY KEY REFERENCES vorna_fis.conta_contabil
);
