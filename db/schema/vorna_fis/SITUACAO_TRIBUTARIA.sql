-- Tax situation codes; DIFERIMENTO = 1 when the code allows ICMS deferral.
CREATE TABLE vorna_fis.situacao_tributaria (
  codigo_situacao_tributaria varchar(3)  PRIMARY KEY,
  descricao                  varchar(100),
  diferimento                numeric(1)  NOT NULL DEFAULT 0
);
