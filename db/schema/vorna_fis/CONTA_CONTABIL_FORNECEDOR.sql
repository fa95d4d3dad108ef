-- The ledger accounts the accounting parameters allow for suppliers.
CREATE TABLE vorna_fis.conta_contabil_fornecedor (
  codigo_conta_contabil numeric(10) PRIMARY KEY REFERENCES vorna_fis.conta_contabil
);
