-- Sales settings of the points of sale: the NF-e series.
CREATE TABLE vorna_pdv.parametros_venda (
  codigo_empresa numeric(4) PRIMARY KEY,
  serie          varchar(3)
);
