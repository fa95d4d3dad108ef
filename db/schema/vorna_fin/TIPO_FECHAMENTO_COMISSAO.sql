-- How the commission of an agent or a livestock advisor is closed.
CREATE TABLE vorna_fin.tipo_fechamento_comissao (
  id_tipo_fechamento_comissao numeric(10) PRIMARY KEY,
  descricao                   varchar(100) NOT NULL
);
