-- A material's family, group and stock unit (the purchasing screens keep
-- their own text columns beside them).
ALTER TABLE vorna_mat.material ADD COLUMN IF NOT EXISTS codigo_familia numeric(5);
ALTER TABLE vorna_mat.material ADD COLUMN IF NOT EXISTS codigo_grupo numeric(5);
ALTER TABLE vorna_mat.material ADD COLUMN IF NOT EXISTS codigo_unidade_medida varchar(6);

-- The materials a supplier supplies, with the supplier's own code,
-- description and classification for each.
CREATE TABLE vorna_mat.material_fornecedor (
  sequencial_material_fornecedor numeric(10)  PRIMARY KEY,
  codigo_fornecedor              numeric(10)  NOT NULL REFERENCES vorna_mat.fornecedor,
  codigo_material                numeric(10)  NOT NULL REFERENCES vorna_mat.material,
  codigo_unidade_medida          varchar(6),
  codigo_material_fornecedor     varchar(60),
  descricao                      varchar(40),
  categoria                      varchar(60),
  subcategoria                   varchar(60),
  grupo                          varchar(60),
  subgrupo                       varchar(60),
  CONSTRAINT mat0166_0001 UNIQUE (codigo_fornecedor, codigo_material)
);
