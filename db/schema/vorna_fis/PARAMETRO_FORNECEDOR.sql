-- An account's classification: 'D' expenses, 'R' revenue, 'C' cost, 'A'
-- assets, 'P' liabilities (vorna_fis.conta_contabil loads before this file).
ALTER TABLE vorna_fis.conta_contabil ADD COLUMN IF NOT EXISTS tipo_classificacao varchar(1);

-- A supplier's ledger account in one company.
CREATE TABLE vorna_fis.parametro_fornecedor (
  id_parametro_fornecedor numeric(10) PRIMARY KEY,
  codigo_fornecedor       numeric(10) NOT NULL,
  codigo_empresa          numeric(4),
  codigo_conta_contabil   numeric(10)
);
CREATE INDEX parametro_fornecedor_fornecedor ON vorna_fis.parametro_fornecedor (codigo_fornecedor, codigo_empresa);
