-- The companies as the points of sale know them.
CREATE TABLE vorna_pdv.empresa (
  codigo_empresa numeric(4)   PRIMARY KEY,
  razao_social   varchar(100),
  cgc            varchar(18)
);
-- The issuer's data on the coupons: trade name, address (its city by the
-- postal code), phone, state registration and tax regime (1 Simples).
ALTER TABLE vorna_pdv.empresa
  ADD COLUMN IF NOT EXISTS nome_fantasia      varchar(60),
  ADD COLUMN IF NOT EXISTS endereco           varchar(100),
  ADD COLUMN IF NOT EXISTS numero             varchar(10),
  ADD COLUMN IF NOT EXISTS bairro             varchar(60),
  ADD COLUMN IF NOT EXISTS cep                varchar(9),
  ADD COLUMN IF NOT EXISTS fone               varchar(20),
  ADD COLUMN IF NOT EXISTS inscricao_estadual varchar(20),
  ADD COLUMN IF NOT EXISTS regime_tributario  numeric(1) DEFAULT 3;
