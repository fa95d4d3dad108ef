-- Order categories of the points of sale, with the intermediary's CNPJ.
CREATE TABLE vorna_pdv.categoria_pedido (
  sequencial_categoria_pedido numeric(10) PRIMARY KEY,
  descricao                   varchar(60),
  cnpj_intermediador          varchar(14)
);
-- Whether the category's sales go through an intermediary, and its profile
-- identification at the intermediary.
ALTER TABLE vorna_pdv.categoria_pedido
  ADD COLUMN IF NOT EXISTS utiliza_intermediador numeric(1),
  ADD COLUMN IF NOT EXISTS identificacao_perfil  varchar(60);
