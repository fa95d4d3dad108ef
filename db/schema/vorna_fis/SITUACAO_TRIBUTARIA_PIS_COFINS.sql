-- PIS/COFINS tax situations: 'S' of exits, 'E' of entries.
CREATE TABLE vorna_fis.situacao_tributaria_pis_cofins (
  codigo_situacao_pis_cofins varchar(3)   PRIMARY KEY,
  descricao                  varchar(200),
  operacao                   varchar(1)
);
