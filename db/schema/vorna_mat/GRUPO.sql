-- Material groups within a family.
CREATE TABLE vorna_mat.grupo (
  codigo_familia numeric(5)   NOT NULL REFERENCES vorna_mat.familia,
  codigo_grupo   numeric(5)   NOT NULL,
  nome           varchar(60)  NOT NULL,
  ativo          numeric(1)   NOT NULL DEFAULT 1,
  PRIMARY KEY (codigo_familia, codigo_grupo)
);
