-- The contractual discount of an order item.
ALTER TABLE vorna_ven.item_pedido ADD COLUMN IF NOT EXISTS desconto_contratual numeric(15,2) DEFAULT 0;
