-- Materials bought and kept in stock.
CREATE TABLE vorna_mat.material (
  codigo_material numeric(10) PRIMARY KEY,
  nome            varchar(200) NOT NULL,
  unidade         varchar(6),
  familia         varchar(60),
  grupo           varchar(60),
  estoque_minimo  numeric(15,4) DEFAULT 0,
  lead_time       numeric(5) DEFAULT 0
);
-- The fiscal class of a material (its DIFAL exception).
ALTER TABLE vorna_mat.material ADD COLUMN IF NOT EXISTS id_classificacao_fiscal numeric(10);
