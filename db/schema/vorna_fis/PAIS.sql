-- Countries (Brazil is code 55; the register's foreign installations use
-- the fiscal code 5860 as well).
CREATE TABLE vorna_fis.pais (
  id_pais        numeric(10)  PRIMARY KEY,
  codigo_pais    numeric(5)   NOT NULL UNIQUE,
  descricao_pais varchar(60)  NOT NULL
);
INSERT INTO vorna_fis.pais (id_pais, codigo_pais, descricao_pais) VALUES
  (1, 55, 'BRASIL'), (2, 5860, 'PARAGUAI'), (3, 1, 'ESTADOS UNIDOS'), (4, 63, 'ARGENTINA');
