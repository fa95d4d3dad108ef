-- The orders a load list carries, and the load list's write-off (closing).
CREATE TABLE IF NOT EXISTS vorna_ven.item_romaneio (
  sequencial_item_romaneio numeric(12) PRIMARY KEY,
  sequencial_romaneio      numeric(12) NOT NULL,
  sequencial_pedido        numeric(12) NOT NULL
);
ALTER TABLE vorna_ven.romaneio ADD COLUMN IF NOT EXISTS data_baixa timestamp(0);
-- The collection instructions a return of goods gave the titles of its order.
CREATE TABLE IF NOT EXISTS vorna_ven.devolucao_pedido_instrucao (
  id_devolucao_pedido          numeric(12) NOT NULL,
  sequencial_instrucao_receber numeric(12) NOT NULL,
  PRIMARY KEY (id_devolucao_pedido, sequencial_instrucao_receber)
);
