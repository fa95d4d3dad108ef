-- Sales regions.
CREATE TABLE vorna_fin.regiao_venda (
  sequencial_regiao_venda numeric(10)  PRIMARY KEY,
  descricao               varchar(100)
);
