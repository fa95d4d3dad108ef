-- Sales parameters of each company: whether the FS-DA contingency may be chosen.
CREATE TABLE vorna_ven.parametros (
  codigo_empresa            numeric(4) PRIMARY KEY,
  permite_contigencia_fsda  numeric(1) DEFAULT 1
);
