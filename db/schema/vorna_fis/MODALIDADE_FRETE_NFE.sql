-- Freight modalities of the electronic invoice; TIPO_TRANSPORTE 'P' own, 'T'
-- a third party's, 'X' none.
CREATE TABLE vorna_fis.modalidade_frete_nfe (
  codigo          varchar(2)  PRIMARY KEY,
  descricao       varchar(100) NOT NULL,
  tipo_transporte varchar(1)
);
