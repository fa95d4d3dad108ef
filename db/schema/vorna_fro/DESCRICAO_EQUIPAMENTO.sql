-- The descriptions of the fleet's equipment kinds; an equipment names its own.
CREATE TABLE IF NOT EXISTS vorna_fro.descricao_equipamento (
  codigo_descricao_equipamento numeric(10)  PRIMARY KEY,
  descricao                    varchar(200) NOT NULL
);
