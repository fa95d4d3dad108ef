-- Crops taken as agricultural guarantees: the unit they are quoted in, the
-- average yield per hectare (in that unit) and the kilograms of one unit;
-- and the crops' quotes, the price of one unit from a date on.
CREATE TABLE vorna_agr.cultura (
  id_cultura             numeric(10)   PRIMARY KEY,
  codigo_cultura         numeric(10)   NOT NULL UNIQUE,
  descricao              varchar(100)  NOT NULL,
  codigo_unidade_medida  varchar(6),
  media_produtividade_ha numeric(15,4) DEFAULT 0,
  fator_conversao_kg     numeric(15,4) DEFAULT 0
);
CREATE TABLE vorna_agr.cotacao_cultura (
  id_cotacao_cultura numeric(10)   PRIMARY KEY,
  id_cultura         numeric(10)   NOT NULL REFERENCES vorna_agr.cultura,
  data               date          NOT NULL,
  valor_unidade      numeric(15,4) NOT NULL CHECK (valor_unidade > 0)
);
CREATE INDEX cotacao_cultura_data ON vorna_agr.cotacao_cultura (id_cultura, data);
