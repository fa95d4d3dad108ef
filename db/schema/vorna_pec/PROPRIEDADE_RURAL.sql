-- Rural properties of producers (the farms cattle are bought from): one
-- table for every subsystem that names them.
CREATE TABLE IF NOT EXISTS vorna_pec.propriedade_rural (
  id_propriedade_rural numeric(10) PRIMARY KEY
);
ALTER TABLE vorna_pec.propriedade_rural
  ADD COLUMN IF NOT EXISTS descricao varchar(100),
  ADD COLUMN IF NOT EXISTS codigo_fornecedor numeric(10),
  ADD COLUMN IF NOT EXISTS cep varchar(9),
  ADD COLUMN IF NOT EXISTS inscricao_estadual varchar(20);
-- the property at the livestock geo-monitoring service: its farm id and the
-- id of its producer link (NULL: not sent), its CAR and the owning entity
ALTER TABLE vorna_pec.propriedade_rural
  ADD COLUMN IF NOT EXISTS codigo_fazenda_integracao numeric(15),
  ADD COLUMN IF NOT EXISTS id_integracao_vinculo numeric(15),
  ADD COLUMN IF NOT EXISTS numero_car varchar(100),
  ADD COLUMN IF NOT EXISTS id_entidade numeric(10);
