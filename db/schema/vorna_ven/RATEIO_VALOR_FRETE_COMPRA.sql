-- How a carrier's purchase freight is split per company into two title kinds.
CREATE TABLE vorna_ven.rateio_valor_frete_compra (
  id_rateio_valor_frete_compra numeric(10)  PRIMARY KEY,
  sequencial_transportadora    numeric(10)  NOT NULL,
  codigo_empresa               numeric(4),
  percentual1                  numeric(7,3),
  especie1                     numeric(6),
  percentual2                  numeric(7,3),
  especie2                     numeric(6)
);
