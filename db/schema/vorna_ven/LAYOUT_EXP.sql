-- Export layouts.
CREATE TABLE vorna_ven.layout_exp (
  id_layout_exp numeric(10) PRIMARY KEY,
  descricao     varchar(60),
  ativo         numeric(1)  NOT NULL DEFAULT 1
);
