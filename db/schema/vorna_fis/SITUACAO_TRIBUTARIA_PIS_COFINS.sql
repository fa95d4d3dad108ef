-- PIS/COFINS tax situation codes: types 1 and 3 taxed (3 without the stock
-- cost credit), 2 not taxed; PERMITE_PESSOA_FISICA: a natural-person
-- supplier may take the code.
CREATE TABLE vorna_fis.situacao_tributaria_pis_cofins (
  codigo_situacao_pis_cofins varchar(3) PRIMARY KEY,
  descricao                  varchar(200),
  operacao                   varchar(1),
  codigo_tipo_tributacao     numeric(2),
  tributado_aliquota_zero    numeric(1) DEFAULT 0,
  permite_pessoa_fisica      numeric(1) DEFAULT 0
);
