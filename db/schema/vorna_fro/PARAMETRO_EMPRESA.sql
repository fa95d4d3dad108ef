-- The fleet's settings per company: the material group and family of fuels.
CREATE TABLE IF NOT EXISTS vorna_fro.parametro_empresa (
  codigo_empresa             numeric(4) PRIMARY KEY,
  codigo_grupo_combustivel   numeric(5),
  codigo_familia_combustivel numeric(5)
);
