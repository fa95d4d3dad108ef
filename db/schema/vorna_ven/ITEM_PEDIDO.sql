-- Sales order items as the returns detail reads them: the product, the
-- quantity returned, its discount, the reason and kind of the return
-- ("D" return, "B" bonus, "Q" weight loss, "R" re-invoicing); the products,
-- the return reasons and the invoices issued for an order.
CREATE TABLE IF NOT EXISTS vorna_ven.produto (
  codigo_produto numeric(10) PRIMARY KEY,
  descricao      varchar(100)
);
CREATE TABLE IF NOT EXISTS vorna_ven.motivo_devolucao_venda (
  id_motivo_devolucao_venda numeric(6) PRIMARY KEY,
  descricao                 varchar(100)
);
CREATE TABLE IF NOT EXISTS vorna_ven.item_pedido (
  sequencial_item_pedido    numeric(12) PRIMARY KEY,
  sequencial_pedido         numeric(12) NOT NULL,
  codigo_produto            numeric(10),
  quantidade_devolvida      numeric(15,3),
  desconto                  numeric(15,2) DEFAULT 0,
  id_motivo_devolucao_venda numeric(6),
  tipo_devolucao            varchar(1)
);
CREATE INDEX IF NOT EXISTS item_pedido_pedido ON vorna_ven.item_pedido (sequencial_pedido);
CREATE TABLE IF NOT EXISTS vorna_ven.nota_pedido (
  sequencial_pedido numeric(12) NOT NULL,
  numero_nota       varchar(20) NOT NULL
);
