-- Payable titles converted into others (origin title into destination title).
CREATE TABLE IF NOT EXISTS vorna_fin.item_conversao_pagar (
  id_item_conversao_pagar   numeric(12) PRIMARY KEY,
  sequencial_titulo_origem  numeric(12) NOT NULL,
  sequencial_titulo_destino numeric(12) NOT NULL
);
