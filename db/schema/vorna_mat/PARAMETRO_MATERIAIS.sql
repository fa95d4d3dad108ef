-- Purchasing settings per company; UTILIZA_ALCADA_MINIMO = 1 keeps orders
-- below the user's level out of his approval list.
CREATE TABLE vorna_mat.parametro_materiais (
  codigo_empresa        numeric(4) PRIMARY KEY,
  utiliza_alcada_minimo numeric(1) DEFAULT 0
);
