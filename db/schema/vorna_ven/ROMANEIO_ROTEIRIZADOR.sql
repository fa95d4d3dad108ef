-- Load manifests made from the routes a routing service returns: one
-- routing-return row per imported route, the orders it linked to the new
-- manifest with their loading order, and the routes that could not be
-- imported (a vehicle not registered). The manifest keeps the route's id at
-- Ravex and its routing return.
CREATE TABLE IF NOT EXISTS vorna_ven.retorno_roteirizador (
  id_retorno_roteirizador numeric(12) PRIMARY KEY,
  codigo_empresa          numeric(4),
  data_importacao         timestamp,
  nome_arquivo            varchar(200),
  situacao                varchar(1)
);
CREATE TABLE IF NOT EXISTS vorna_ven.retorno_roteirizador_pedido (
  id_retorno_roteirizador_pedido numeric(12) PRIMARY KEY,
  id_retorno_roteirizador        numeric(12) NOT NULL,
  codigo_empresa                 numeric(4),
  placa                          varchar(20),
  ordem_carregamento             numeric(6),
  sequencial_pedido              numeric(12)
);
CREATE INDEX IF NOT EXISTS retorno_roteirizador_pedido_retorno
  ON vorna_ven.retorno_roteirizador_pedido (id_retorno_roteirizador);
CREATE TABLE IF NOT EXISTS vorna_ven.retorno_roteirizador_inconsis (
  id_inconsistencia        numeric(12) PRIMARY KEY,
  sequencial_romaneio      numeric(12),
  descricao_inconsistencia varchar(200),
  codigo_empresa           numeric(4),
  data_importacao          timestamp,
  sequencial_pedido        numeric(12),
  placa                    varchar(20)
);
-- A manifest of a route: released, own transport ('PR'), shipped from the
-- plant ('L'), freight 'E', the company's default freight modality, the
-- adjusted distance as its final kilometres, the user who imported it.
ALTER TABLE vorna_ven.romaneio
  ADD COLUMN IF NOT EXISTS id_integracao_ravex        varchar(40),
  ADD COLUMN IF NOT EXISTS id_retorno_roteirizador    numeric(12),
  ADD COLUMN IF NOT EXISTS exportacao                 numeric(1),
  ADD COLUMN IF NOT EXISTS expedido                   numeric(1),
  ADD COLUMN IF NOT EXISTS valor_frete                numeric(15,2),
  ADD COLUMN IF NOT EXISTS possui_romaneio_transbordo numeric(1),
  ADD COLUMN IF NOT EXISTS km_inicial                 numeric(12,2),
  ADD COLUMN IF NOT EXISTS vale                       numeric(15,2),
  ADD COLUMN IF NOT EXISTS sobra                      numeric(15,2),
  ADD COLUMN IF NOT EXISTS em_expedicao               numeric(1),
  ADD COLUMN IF NOT EXISTS impresso_faturamento       numeric(1),
  ADD COLUMN IF NOT EXISTS impresso_estoque           numeric(1),
  ADD COLUMN IF NOT EXISTS nao_possui_bo              numeric(1),
  ADD COLUMN IF NOT EXISTS nao_possui_cheque          numeric(1),
  ADD COLUMN IF NOT EXISTS pagar_descarga             numeric(1),
  ADD COLUMN IF NOT EXISTS pagar_entrega              numeric(1),
  ADD COLUMN IF NOT EXISTS despesa_adicional_frete    numeric(15,2),
  ADD COLUMN IF NOT EXISTS expedicao_palm             numeric(1),
  ADD COLUMN IF NOT EXISTS valor_pedagio              numeric(15,2),
  ADD COLUMN IF NOT EXISTS liberado                   numeric(1),
  ADD COLUMN IF NOT EXISTS tipo_transporte            varchar(2),
  ADD COLUMN IF NOT EXISTS local_expedicao            varchar(1),
  ADD COLUMN IF NOT EXISTS frete                      varchar(1),
  ADD COLUMN IF NOT EXISTS codigo_modalidade_frete    varchar(2),
  ADD COLUMN IF NOT EXISTS data                       timestamp,
  ADD COLUMN IF NOT EXISTS data_saida                 timestamp,
  ADD COLUMN IF NOT EXISTS usuario_visto              varchar(30);
-- Who linked the order to its manifest, and when.
ALTER TABLE vorna_ven.pedido
  ADD COLUMN IF NOT EXISTS usuario_inclusao_romaneio varchar(30),
  ADD COLUMN IF NOT EXISTS data_inclusao_romaneio    timestamp;
-- The company's default freight modality of a new manifest.
ALTER TABLE vorna_ven.parametros ADD COLUMN IF NOT EXISTS frete_padrao varchar(2);
-- An equipment out of use ('I') is not matched by its plate.
ALTER TABLE vorna_fro.equipamento ADD COLUMN IF NOT EXISTS ativo_inativo varchar(1) DEFAULT 'A';
