-- Stock movement of a material in a warehouse per day.
CREATE TABLE vorna_mat.saldo_estoque (
  codigo_almoxarifado numeric(6)  NOT NULL,
  codigo_material     numeric(10) NOT NULL,
  data_saldo          date        NOT NULL,
  quantidade_entrada  numeric(15,4) DEFAULT 0,
  quantidade_saida    numeric(15,4) DEFAULT 0,
  PRIMARY KEY (codigo_almoxarifado, codigo_material, data_saldo)
);
