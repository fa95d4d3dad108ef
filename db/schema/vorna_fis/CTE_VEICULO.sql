-- The vehicles of a freight letter: TIPO_VEICULO 0 traction, 1 trailer; the
-- wheel type, plate and its state, the capacity in kg, and the owner's
-- RNTRC and state when the vehicle is a third party's.
CREATE TABLE IF NOT EXISTS vorna_fis.cte_veiculo (
  id_cte_veiculo     numeric(12) PRIMARY KEY,
  id_cte             numeric(12) NOT NULL REFERENCES vorna_fis.cte ON DELETE CASCADE,
  tipo_veiculo       numeric(1)  DEFAULT 0,
  tipo_rodado        varchar(2),
  placa              varchar(7),
  uf                 varchar(2),
  capacidade_kg      numeric(9),
  proprietario_rntrc varchar(8),
  proprietario_uf    varchar(2)
);
CREATE INDEX IF NOT EXISTS cte_veiculo_cte ON vorna_fis.cte_veiculo (id_cte);
