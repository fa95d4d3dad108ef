-- Order categories (with the CNPJ of the sale's intermediary, a marketplace).
CREATE TABLE vorna_ven.categoria_pedido (
  sequencial_categoria_pedido numeric(10) PRIMARY KEY,
  descricao                   varchar(60),
  ativa                       numeric(1)  NOT NULL DEFAULT 1,
  cnpj_intermediador          varchar(14)
);
-- The profile identification of the category's sales at the intermediary.
ALTER TABLE vorna_ven.categoria_pedido ADD COLUMN IF NOT EXISTS identificacao_perfil varchar(60);
