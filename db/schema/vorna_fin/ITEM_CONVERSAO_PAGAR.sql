-- Conversions of payable titles: each row ties an origin title to the title
-- the conversion created (rows of one conversion share SEQUENCIAL_CONVERSAO).
CREATE TABLE IF NOT EXISTS vorna_fin.item_conversao_pagar (
  id_item_conversao_pagar   numeric(12) PRIMARY KEY,
  sequencial_conversao      numeric(12),
  sequencial_titulo_origem  numeric(12),
  sequencial_titulo_destino numeric(12),
  valor                     numeric(15,2)
);
CREATE INDEX item_conversao_pagar_destino ON vorna_fin.item_conversao_pagar (sequencial_titulo_destino);
CREATE INDEX item_conversao_pagar_origem ON vorna_fin.item_conversao_pagar (sequencial_titulo_origem);
CREATE INDEX item_conversao_pagar_conversao ON vorna_fin.item_conversao_pagar (sequencial_conversao);
