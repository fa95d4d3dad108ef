-- A conversion of payable titles: the origin titles it closed and the titles
-- it created are its items (ITEM_CONVERSAO_PAGAR).
CREATE TABLE IF NOT EXISTS vorna_fin.conversao_titulo_pagar (
  sequencial_conversao numeric(12) PRIMARY KEY,
  codigo_empresa       numeric(4),
  data                 date,
  usuario              varchar(30)
);
