-- The print template an order category's paper invoices are printed with, and
-- the item figures those templates show.
ALTER TABLE vorna_ven.categoria_pedido ADD COLUMN IF NOT EXISTS id_layout_nota_fiscal numeric(12);
ALTER TABLE vorna_nfe.item_nota
  ADD COLUMN IF NOT EXISTS quantidade  numeric(15,4),
  ADD COLUMN IF NOT EXISTS peso        numeric(15,3),
  ADD COLUMN IF NOT EXISTS valor_total numeric(15,2),
  ADD COLUMN IF NOT EXISTS ncm         varchar(8),
  ADD COLUMN IF NOT EXISTS cst         varchar(3);
