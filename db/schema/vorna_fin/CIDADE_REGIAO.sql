-- Routes: a city of a sales region and its distance on the route.
CREATE TABLE vorna_fin.cidade_regiao (
  id_cidade_regiao        numeric(10) PRIMARY KEY,
  id_cidade               numeric(10) NOT NULL REFERENCES vorna_fin.cidade,
  sequencial_regiao_venda numeric(10),
  km_rota                 numeric(7,1)
);
