-- PIS/COFINS credit types and credit bases, and which of them each
-- operation nature (CFOP) allows.
CREATE TABLE vorna_fis.tipo_credito_pis_cofins (
  codigo_credito numeric(4) PRIMARY KEY,
  descricao      varchar(200)
);
CREATE TABLE vorna_fis.tipo_credito_cfop (
  codigo_natureza_operacao numeric(7,3) NOT NULL,
  codigo_tipo_credito      numeric(4)   NOT NULL,
  PRIMARY KEY (codigo_natureza_operacao, codigo_tipo_credito)
);
CREATE TABLE vorna_fis.base_credito_pis_cofins (
  codigo_credito numeric(4) PRIMARY KEY,
  descricao      varchar(200)
);
CREATE TABLE vorna_fis.base_credito_cfop (
  codigo_natureza_operacao numeric(7,3) NOT NULL,
  codigo_base_credito      numeric(4)   NOT NULL,
  PRIMARY KEY (codigo_natureza_operacao, codigo_base_credito)
);
