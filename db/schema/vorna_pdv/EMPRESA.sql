-- The companies as the points of sale know them.
CREATE TABLE vorna_pdv.empresa (
  codigo_empresa numeric(4)   PRIMARY KEY,
  razao_social   varchar(100),
  cgc            varchar(18)
);
