-- The columns the manager's load-manifest and freight-letter services read.
-- A subcontractor of the company's own fleet has no freight letter.
ALTER TABLE vorna_ven.transportadora
  ADD COLUMN IF NOT EXISTS subcontratado_frota_propria numeric(1) DEFAULT 0;
-- The vehicle of a load manifest and its master manifest (a transshipment).
ALTER TABLE vorna_ven.romaneio
  ADD COLUMN IF NOT EXISTS placa_veiculo              varchar(10),
  ADD COLUMN IF NOT EXISTS sequencial_romaneio_mestre numeric(12),
  ADD COLUMN IF NOT EXISTS transbordo_carga           numeric(1),
  ADD COLUMN IF NOT EXISTS possui_romaneio_transbordo numeric(1),
  ADD COLUMN IF NOT EXISTS status_monitoramento       varchar(1);
-- A carrier's letters printed without the emitter header when they have no
-- CIOT registration (retirar_cabecalho_carta_frete 1).
ALTER TABLE vorna_ven.parametros
  ADD COLUMN IF NOT EXISTS sequencial_transportadora     numeric(10),
  ADD COLUMN IF NOT EXISTS retirar_cabecalho_carta_frete numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS utiliza_monitoramento_viagem  numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS layout_integracao             varchar(1);
-- The company's address for outgoing billing mail (the notices' sender) and
-- its state registration (the freight letter's header).
ALTER TABLE vorna_fis.empresa
  ADD COLUMN IF NOT EXISTS mail_faturamento_saida varchar(200),
  ADD COLUMN IF NOT EXISTS inscricao_estadual     varchar(20);
-- The CT-e's emitter entity.
ALTER TABLE vorna_fis.cte ADD COLUMN IF NOT EXISTS emitente_id_entidade numeric(10);
-- The trip an MDF-e carries.
ALTER TABLE vorna_fis.mdfe ADD COLUMN IF NOT EXISTS id_cte_viagem numeric(12);
-- The incoming invoice of a freight letter.
ALTER TABLE vorna_mat.nota_entrada ADD COLUMN IF NOT EXISTS sequencial_carta_frete numeric(12);
CREATE INDEX IF NOT EXISTS nota_entrada_carta_frete ON vorna_mat.nota_entrada (sequencial_carta_frete);
-- Cattle purchases: whether the ICMS collection guides are entered, and the
-- guides of an order.
ALTER TABLE vorna_pec.parametro_ordem_compra_gado
  ADD COLUMN IF NOT EXISTS informar_guia_recolhimento numeric(1) DEFAULT 0;
CREATE TABLE IF NOT EXISTS vorna_pec.ordem_compra_guia_rec_icms (
  id_ordem_compra_guia_rec_icms numeric(12) PRIMARY KEY,
  id_ordem_compra_gado          numeric(12) NOT NULL,
  numero_guia                   varchar(30)
);
CREATE INDEX IF NOT EXISTS ordem_compra_guia_rec_icms_ordem
  ON vorna_pec.ordem_compra_guia_rec_icms (id_ordem_compra_gado);
