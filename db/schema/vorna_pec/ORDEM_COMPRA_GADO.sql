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

-- The geo-monitoring requests of a cattle purchase order or of a rural
-- property (without order) and what the service answered.
-- SITUACAO_SOLICITACAO: 0 open, 1 under analysis, 2 answered, 3 insufficient
-- data; SITUACAO_MONITORAMENTO: 0 open, 1 released, 2 alert, 3 blocked.
CREATE TABLE IF NOT EXISTS vorna_pec.ordem_compra_monitoramento (
  id_ordem_compra_monitoramento numeric(12) PRIMARY KEY,
  id_ordem_compra_gado          numeric(12),
  id_propriedade_rural          numeric(10),
  id_solicitacao                varchar(30),
  data_solicitacao              timestamp(0),
  data_conclusao                timestamp(0),
  situacao_solicitacao          numeric(1),
  usuario_solicitacao           varchar(30),
  id_monitoramento              varchar(30),
  situacao_monitoramento        numeric(1),
  mensagem                      text,
  bioma                         varchar(100),
  latitude                      varchar(30),
  longitude                     varchar(30),
  coordenadas_alteradas         varchar(10),
  parecer                       text,
  tipo_monitoramento            varchar(60),
  data_monitoramento            timestamp(0),
  anotacoes                     text,
  status                        varchar(60),
  latitude_decimal              varchar(30),
  longitude_decimal             varchar(30),
  id_smba                       varchar(30),
  comercializacao               varchar(10),
  data_cadastro_partida         timestamp(0),
  usuario_alteracao_pertida     varchar(60),
  blockchainhash                varchar(200),
  analise_cartografica_compl    text,
  analise_cartografica_parecer  text,
  link_pdf_resultado            varchar(1000)
);
CREATE INDEX IF NOT EXISTS ordem_compra_monitoramento_prop ON vorna_pec.ordem_compra_monitoramento (id_propriedade_rural);
CREATE INDEX IF NOT EXISTS ordem_compra_monitoramento_ordem ON vorna_pec.ordem_compra_monitoramento (id_ordem_compra_gado);
