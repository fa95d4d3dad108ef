-- Items of a purchase order; APROVADO 1 approved, 0 not approved, null not yet decided.
CREATE TABLE vorna_mat.item_compra (
  id_item_compra      numeric(12) PRIMARY KEY,
  ano_ordem_compra    numeric(4)  NOT NULL,
  numero_ordem_compra numeric(8)  NOT NULL,
  codigo_material     numeric(10) NOT NULL,
  quantidade          numeric(15,4) DEFAULT 0,
  valor_unitario      numeric(15,4) DEFAULT 0,
  valor_total         numeric(15,4) DEFAULT 0,
  aprovado            numeric(1),
  usuario             varchar(30)
);
CREATE INDEX item_compra_ordem ON vorna_mat.item_compra (ano_ordem_compra, numero_ordem_compra);
