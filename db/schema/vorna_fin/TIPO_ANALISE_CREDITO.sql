-- The forms of a client's credit analysis.
CREATE TABLE vorna_fin.tipo_analise_credito (
  id_tipo_analise_credito numeric(10)  PRIMARY KEY,
  descricao               varchar(60)  NOT NULL
);
