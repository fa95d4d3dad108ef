-- Items of an invoice: the unit sold and the taxable unit.
CREATE TABLE vorna_nfe.item_nota (
  id_item_nota       numeric(12) PRIMARY KEY,
  id_nota_fiscal     numeric(12) NOT NULL,
  unidade_medida     varchar(6),
  unidade_tributavel varchar(6)
);
CREATE INDEX item_nota_nota ON vorna_nfe.item_nota (id_nota_fiscal);
