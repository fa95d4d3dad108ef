-- A product of a material: FATOR_CONVERSAO_ESTOQUE stock units of the
-- material make one unit of the product. The items of outgoing invoices, and
-- the sales categories that send goods to storage.
ALTER TABLE vorna_ven.produto
  ADD COLUMN IF NOT EXISTS sequencial_produto numeric(10) GENERATED ALWAYS AS (codigo_produto) STORED,
  ADD COLUMN IF NOT EXISTS fator_conversao_estoque numeric(15,6) DEFAULT 1;
CREATE TABLE IF NOT EXISTS vorna_ven.item_saida_produto (
  sequencial_item_saida numeric(12) PRIMARY KEY,
  sequencial_nota_saida numeric(12) NOT NULL,
  sequencial_produto    numeric(10) NOT NULL,
  quantidade            numeric(15,4)
);
ALTER TABLE vorna_ven.categoria_pedido ADD COLUMN IF NOT EXISTS remessa_armazenagem numeric(1) DEFAULT 0;
