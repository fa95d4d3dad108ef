-- The occurrence codes a bank returns in its payment return files, with their
-- descriptions: the return screen lists the descriptions of a row's codes.
CREATE TABLE vorna_fin.ocorrencia_retorno (
  codigo_banco    numeric(5)   NOT NULL,
  digito_bancario varchar(5)   NOT NULL,
  descricao       varchar(200) NOT NULL,
  PRIMARY KEY (codigo_banco, digito_bancario)
);
