-- Operation natures (CFOP); OPERACAO "E" entries, "S" exits.
CREATE TABLE vorna_mat.natureza_operacao (
  codigo_natureza_operacao numeric(7,3) PRIMARY KEY,
  descricao                varchar(200),
  operacao                 varchar(1) NOT NULL
);
