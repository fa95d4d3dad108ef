-- Operation natures (fiscal operation codes) of invoices.
CREATE TABLE vorna_mat.natureza_operacao (
  codigo_natureza_operacao numeric(10)  PRIMARY KEY,
  nome                     varchar(100)
);
