-- Apportionment tables: a stored split of a value over commitments and cost
-- objects by percentage, which fills the cost lines of a payable title.
CREATE TABLE IF NOT EXISTS vorna_ger.tabela_rateio (
  id_tabela_rateio numeric(10) PRIMARY KEY,
  descricao        varchar(100)
);
CREATE TABLE IF NOT EXISTS vorna_ger.tabela_rateio_item (
  id_tabela_rateio_item numeric(12) PRIMARY KEY,
  id_tabela_rateio      numeric(10) NOT NULL,
  codigo_empenho        numeric(10) NOT NULL,
  codigo_objeto_custo   numeric(10),
  percentual            numeric(9,4) NOT NULL
);
CREATE INDEX IF NOT EXISTS tabela_rateio_item_tabela ON vorna_ger.tabela_rateio_item (id_tabela_rateio);
