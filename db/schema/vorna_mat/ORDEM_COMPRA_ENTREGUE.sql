-- Purchase orders delivered by an incoming invoice.
CREATE TABLE vorna_mat.ordem_compra_entregue (
  id_ordem_compra_entregue numeric(12) PRIMARY KEY,
  ano_ordem_compra         numeric(4)  NOT NULL,
  numero_ordem_compra      numeric(8)  NOT NULL,
  sequencial_nota_entrada  numeric(12) NOT NULL
);
CREATE INDEX ordem_compra_entregue_nota ON vorna_mat.ordem_compra_entregue (sequencial_nota_entrada);
