-- Units of measure of the materials; a CT-e unit ties to at most one.
CREATE TABLE vorna_mat.unidade_medida (
  codigo_unidade_medida varchar(6)  PRIMARY KEY CHECK (codigo_unidade_medida = upper(codigo_unidade_medida)),
  descricao             varchar(60) NOT NULL,
  fator                 varchar(1)  NOT NULL DEFAULT 'D' CHECK (fator IN ('I', 'D')),
  unidade_medida_cte    varchar(2)  UNIQUE
);
