-- Notes about a supplier, stamped with their author and the server's date;
-- USUARIO_LEITURA and DATA_LEITURA are set when someone marks one as read.
CREATE TABLE vorna_mat.ocorrencia_fornecedor (
  id_ocorrencia_fornecedor numeric(10)   PRIMARY KEY,
  codigo_fornecedor        numeric(10)   NOT NULL REFERENCES vorna_mat.fornecedor,
  usuario                  varchar(30)   NOT NULL,
  data_criacao             timestamp(0)  NOT NULL,
  usuario_leitura          varchar(30),
  data_leitura             timestamp(0),
  historico                text
);
CREATE INDEX ocorrencia_fornecedor_fornecedor ON vorna_mat.ocorrencia_fornecedor (codigo_fornecedor);
