-- Sales regions.
CREATE TABLE vorna_fin.regiao_venda (
  sequencial_regiao_venda numeric(10)  PRIMARY KEY,
  descricao               varchar(100)
);
-- The name the client screen shows and searches.
ALTER TABLE vorna_fin.regiao_venda ADD COLUMN IF NOT EXISTS nome varchar(100);
