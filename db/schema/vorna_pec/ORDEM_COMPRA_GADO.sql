-- Cattle purchase orders: the owner (an entity) and the rural property the
-- animals come from.
CREATE TABLE IF NOT EXISTS vorna_pec.ordem_compra_gado (
  id_ordem_compra_gado     numeric(12) PRIMARY KEY
);
ALTER TABLE vorna_pec.ordem_compra_gado
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric(10),
  ADD COLUMN IF NOT EXISTS id_entidade_proprietario numeric(10),
  ADD COLUMN IF NOT EXISTS id_propriedade_rural numeric(10),
  ADD COLUMN IF NOT EXISTS data_ordem date;

-- The cattle purchases' settings per company: the registry API of the
-- livestock geo-monitoring service and the buyer's unit code there.
CREATE TABLE IF NOT EXISTS vorna_pec.parametro_ordem_compra_gado (
  codigo_empresa           numeric(10) PRIMARY KEY
);
ALTER TABLE vorna_pec.parametro_ordem_compra_gado
  ADD COLUMN IF NOT EXISTS niceplanet_id_api numeric(10),
  ADD COLUMN IF NOT EXISTS niceplanet_codigo_unidade varchar(50);
