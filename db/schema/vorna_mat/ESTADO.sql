-- Brazilian states.
CREATE TABLE IF NOT EXISTS vorna_mat.estado (
  uf   varchar(2)  PRIMARY KEY,
  nome varchar(60) NOT NULL
);
