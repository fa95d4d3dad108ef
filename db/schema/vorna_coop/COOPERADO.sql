-- Cooperative members: a kind of an entity.
CREATE TABLE vorna_coop.cooperado (
  id_cooperado numeric(10) PRIMARY KEY,
  id_entidade  numeric(10) NOT NULL
);
