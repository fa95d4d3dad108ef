-- Sales orders as the returns read them (other files add their columns).
CREATE TABLE IF NOT EXISTS vorna_ven.pedido (
  sequencial_pedido numeric(12) PRIMARY KEY
);
ALTER TABLE vorna_ven.pedido
  ADD COLUMN IF NOT EXISTS numero_pedido numeric(10),
  ADD COLUMN IF NOT EXISTS data_faturamento date;
