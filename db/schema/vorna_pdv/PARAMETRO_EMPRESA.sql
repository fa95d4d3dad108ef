-- The point-of-sale module's settings per company; any row means the module
-- is in use (the client screen shows its tab).
CREATE TABLE vorna_pdv.parametro_empresa (
  codigo_empresa numeric(4) PRIMARY KEY
);
