-- Order categories of the points of sale, with the intermediary's CNPJ.
CREATE TABLE vorna_pdv.categoria_pedido (
  sequencial_categoria_pedido numeric(10) PRIMARY KEY,
  descricao                   varchar(60),
  cnpj_intermediador          varchar(14)
);
