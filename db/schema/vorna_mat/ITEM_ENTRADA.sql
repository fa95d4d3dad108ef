-- Items of incoming invoices, with the purchase order they deliver.
CREATE TABLE vorna_mat.item_entrada (
  id_item_entrada         numeric(12) PRIMARY KEY,
  sequencial_nota_entrada numeric(12) NOT NULL,
  codigo_material         numeric(10) NOT NULL,
  quantidade              numeric(15,4),
  valor_unitario          numeric(15,4),
  ano_ordem_compra        numeric(4),
  numero_ordem_compra     numeric(8)
);
CREATE INDEX item_entrada_material ON vorna_mat.item_entrada (codigo_material);
-- The seller of each supplier in a purchase process.
CREATE TABLE vorna_mat.participante_compra (
  ano_processo      numeric(4)  NOT NULL,
  numero_processo   numeric(8)  NOT NULL,
  codigo_fornecedor numeric(10) NOT NULL,
  vendedor          varchar(60),
  PRIMARY KEY (ano_processo, numero_processo, codigo_fornecedor)
);
