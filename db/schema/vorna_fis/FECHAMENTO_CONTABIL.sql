-- Closed accounting periods of each company (read by pkg_fechamento).
CREATE TABLE vorna_fis.fechamento_contabil (
  codigo_empresa numeric(4) NOT NULL,
  data_inicial   date NOT NULL,
  data_final     date NOT NULL,
  PRIMARY KEY (codigo_empresa, data_inicial)
);
