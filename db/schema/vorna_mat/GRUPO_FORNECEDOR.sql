-- The material families and groups a supplier serves.
CREATE TABLE vorna_mat.grupo_fornecedor (
  codigo_fornecedor numeric(10) NOT NULL REFERENCES vorna_mat.fornecedor,
  codigo_familia    numeric(5)  NOT NULL,
  codigo_grupo      numeric(5)  NOT NULL,
  CONSTRAINT mat0148_0005 PRIMARY KEY (codigo_fornecedor, codigo_familia, codigo_grupo),
  FOREIGN KEY (codigo_familia, codigo_grupo) REFERENCES vorna_mat.grupo
);
