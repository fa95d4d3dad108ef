-- Warehouses of the companies.
CREATE TABLE vorna_mat.almoxarifado (
  codigo_almoxarifado numeric(6) PRIMARY KEY,
  codigo_empresa      numeric(4) NOT NULL,
  descricao           varchar(60)
);
