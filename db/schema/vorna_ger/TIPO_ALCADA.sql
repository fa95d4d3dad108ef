-- Approval levels of prices.
CREATE TABLE vorna_ger.tipo_alcada (
  id_tipo_alcada numeric(10) PRIMARY KEY,
  descricao      varchar(60) NOT NULL
);
