-- Material families.
CREATE TABLE vorna_mat.familia (
  codigo_familia numeric(5)   PRIMARY KEY,
  nome           varchar(60)  NOT NULL
);
