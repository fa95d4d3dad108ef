-- Occurrences of a client (here: the taxpayer-registry answers kept).
CREATE TABLE vorna_fin.ocorrencia_cliente (
  sequencial_ocorrencia_cliente numeric(10)  PRIMARY KEY,
  codigo_cliente                numeric(10)  NOT NULL REFERENCES vorna_fin.cliente,
  data                          timestamp(0),
  tipo_consulta                 varchar(1),
  tipo_ocorrencia               numeric(2),
  historico                     varchar(400),
  data_criacao                  timestamp(0),
  usuario                       varchar(30),
  nome_arquivo                  varchar(100),
  arquivo                       text
);
