-- Transport modalities of an incoming invoice.
CREATE TABLE vorna_mat.modalidade_transporte (
  id_modalidade_transporte     numeric(10) PRIMARY KEY,
  codigo_modalidade_transporte varchar(2),
  descricao                    varchar(60),
  utiliza_placa                numeric(1) DEFAULT 0
);
