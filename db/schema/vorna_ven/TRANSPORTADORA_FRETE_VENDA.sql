-- A carrier's freight calculation method on sales, per company.
CREATE TABLE vorna_ven.transportadora_frete_venda (
  id_transportadora_frete_venda numeric(10) PRIMARY KEY,
  sequencial_transportadora     numeric(10) NOT NULL,
  codigo_empresa                numeric(4)  NOT NULL,
  id_calculo_frete              numeric(10) NOT NULL,
  id_calculo_transbordo         numeric(10)
);
