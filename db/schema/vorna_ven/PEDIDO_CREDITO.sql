-- What the client's credit position reads of orders: the client, the total
-- and the invoicing date (an order not invoiced is pending); and the
-- tolerance an order category adds to the limit, in percent.
CREATE TABLE IF NOT EXISTS vorna_ven.pedido (
  sequencial_pedido numeric(12) PRIMARY KEY
);
ALTER TABLE vorna_ven.pedido
  ADD COLUMN IF NOT EXISTS codigo_cliente numeric(10),
  ADD COLUMN IF NOT EXISTS data_faturamento date,
  ADD COLUMN IF NOT EXISTS valor_total numeric(15,2);
CREATE INDEX IF NOT EXISTS pedido_cliente ON vorna_ven.pedido (codigo_cliente);
ALTER TABLE vorna_ven.categoria_pedido ADD COLUMN IF NOT EXISTS tolerancia numeric(5,2);
