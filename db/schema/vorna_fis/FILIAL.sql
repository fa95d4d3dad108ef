-- Branches: CODIGO_EMPRESA_FILIAL is a branch of CODIGO_EMPRESA.
CREATE TABLE vorna_fis.filial (
  codigo_empresa        numeric(4) NOT NULL,
  codigo_empresa_filial numeric(4) NOT NULL,
  PRIMARY KEY (codigo_empresa, codigo_empresa_filial)
);
