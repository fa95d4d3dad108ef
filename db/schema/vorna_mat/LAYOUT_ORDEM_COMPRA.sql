-- Print layouts of purchase orders.
CREATE TABLE vorna_mat.layout_ordem_compra (
  id_layout_ordem_compra numeric(10) PRIMARY KEY,
  descricao              varchar(60) NOT NULL
);
