-- Supplier advances: the advance a title pays out (TITULO_PAGAR.ID_ADIANTAMENTO_FORNECEDOR)
-- and the receivable titles that charge back what the supplier did not use.
CREATE TABLE IF NOT EXISTS vorna_fin.adiantamento_fornecedor (
  id_adiantamento_fornecedor numeric(12) PRIMARY KEY,
  codigo_empresa             numeric(4),
  codigo_fornecedor          numeric(10),
  data                       date,
  valor_adiantamento         numeric(15,2)
);
CREATE TABLE IF NOT EXISTS vorna_fin.adiantamento_resarcimento (
  id_adiantamento_resarcimento numeric(12) PRIMARY KEY,
  id_adiantamento_fornecedor   numeric(12) NOT NULL,
  sequencial_titulo_receber    numeric(12) NOT NULL
);
CREATE INDEX IF NOT EXISTS adiantamento_resarcimento_adto
  ON vorna_fin.adiantamento_resarcimento (id_adiantamento_fornecedor);
