-- The kinds an entity has: one link row per entity and kind.
CREATE TABLE vorna_ven.relacionamento_entidade (
  id_relacionamento_entidade numeric(10) PRIMARY KEY,
  id_entidade                numeric(10) NOT NULL REFERENCES vorna_ven.entidade,
  id_tipo_entidade           numeric(10) NOT NULL,
  UNIQUE (id_entidade, id_tipo_entidade)
);
CREATE INDEX relacionamento_entidade_tipo ON vorna_ven.relacionamento_entidade (id_tipo_entidade);
CREATE INDEX relacionamento_entidade_entidade ON vorna_ven.relacionamento_entidade (id_entidade);
