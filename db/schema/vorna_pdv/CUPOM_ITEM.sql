-- Items of a coupon.
CREATE TABLE vorna_pdv.cupom_item (
  id_cupom_item  numeric(12) PRIMARY KEY,
  id_cupom       numeric(12) NOT NULL,
  descricao      varchar(120),
  quantidade     numeric(15,3),
  valor_unitario numeric(15,4),
  valor_total    numeric(15,2)
);
