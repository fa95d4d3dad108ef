-- The orders a load list carries, and the load list's write-off (closing).
CREATE TABLE IF NOT EXISTS vorna_ven.item_romaneio (
  sequencial_item_romaneio numeric(12) PRIMARY KEY,
  sequencial_romaneio      numeric(12) NOT NULL,
  sequencial_pedido        numeric(12) NOT NULL
);
ALTER TABLE vorna_ven.romaneio ADD COLUMN IF NOT EXISTS data_baixa timestamp(0);
