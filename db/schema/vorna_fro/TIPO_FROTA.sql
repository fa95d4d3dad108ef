-- Fleet types: capacities in cubic metres and kilograms and the type's id at
-- Ravex (a type with an id is known there and not sent again); an
-- equipment's fleet type, fleet number and tare.
CREATE TABLE IF NOT EXISTS vorna_fro.tipo_frota (
  codigo_tipo         numeric(6) PRIMARY KEY,
  descricao           varchar(60),
  capacidade_m3       numeric(12,3),
  capacidade_kg       numeric(12,3),
  id_integracao_ravex varchar(40)
);
ALTER TABLE vorna_fro.equipamento
  ADD COLUMN IF NOT EXISTS codigo_tipo_frota  numeric(6),
  ADD COLUMN IF NOT EXISTS numero_patrimonio  varchar(20),
  ADD COLUMN IF NOT EXISTS tara_kg            numeric(12,3);
