-- Currency indexes and their daily rates (VORNA_FIN.VALOR_INDICE reads them).
CREATE TABLE vorna_fin.indice (
  codigo_indice numeric(4) PRIMARY KEY,
  descricao     varchar(60) NOT NULL,
  mascara       varchar(30),
  cifra         varchar(5)
);
CREATE TABLE vorna_fin.indice_cotacao (
  codigo_indice numeric(4)    NOT NULL,
  data          date          NOT NULL,
  valor         numeric(15,6) NOT NULL,
  PRIMARY KEY (codigo_indice, data)
);
