-- Enrolments of the academic unit: person, class year and course (the
-- course belongs to a company).
CREATE TABLE IF NOT EXISTS vorna_acad.curso (
  id_curso       numeric(10) PRIMARY KEY,
  descricao      varchar(100),
  codigo_empresa numeric(4)
);
CREATE TABLE IF NOT EXISTS vorna_acad.serie (
  id_serie  numeric(10) PRIMARY KEY,
  id_curso  numeric(10) NOT NULL,
  descricao varchar(60)
);
CREATE TABLE IF NOT EXISTS vorna_acad.pessoa (
  id_pessoa numeric(10) PRIMARY KEY,
  nome      varchar(100)
);
CREATE TABLE IF NOT EXISTS vorna_acad.matricula (
  id_matricula numeric(12) PRIMARY KEY,
  id_serie     numeric(10) NOT NULL,
  id_pessoa    numeric(10),
  ano          numeric(4),
  situacao     varchar(20)
);
