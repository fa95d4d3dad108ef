-- Trip monitoring of the load manifests over REST (PathFind 'P', Trafegus
-- 'T', Ravex 'X' in PARAMETROS.LAYOUT_INTEGRACAO): the company's APIs of the
-- integration registry, the default risk-management plan, its ids at Ravex.
ALTER TABLE vorna_ven.parametros
  ADD COLUMN IF NOT EXISTS id_api_carga_pathfind numeric(10),
  ADD COLUMN IF NOT EXISTS id_api_carga_trafegus numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_pgr_padrao     varchar(20),
  ADD COLUMN IF NOT EXISTS id_api_ravex          numeric(10),
  ADD COLUMN IF NOT EXISTS id_empresa_ravex      varchar(40),
  ADD COLUMN IF NOT EXISTS id_embarcador_ravex   varchar(40);
-- The manifest's vehicle and driver, its trip at the services and the
-- planner's route line. STATUS_MONITORAMENTO holds, for these services, the
-- digit of the trip's state (0 not sent; PathFind 1 loading confirmed, 2
-- release asked, 3 released; Trafegus 1 inserted, 2 effected, 3 cancelled).
ALTER TABLE vorna_ven.romaneio
  ADD COLUMN IF NOT EXISTS codigo_veiculo          numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_motorista        numeric(10),
  ADD COLUMN IF NOT EXISTS id_viagem_trafegus      numeric(12),
  ADD COLUMN IF NOT EXISTS id_viagem_monitoramento varchar(40),
  ADD COLUMN IF NOT EXISTS polyline_roteirizador   text;
-- The order's route at the route planner and its point of interest there.
ALTER TABLE vorna_ven.pedido
  ADD COLUMN IF NOT EXISTS rota_monitoramento_id  varchar(60),
  ADD COLUMN IF NOT EXISTS rota_monitoramento_poi varchar(60);
-- The driver's id at Trafegus.
ALTER TABLE vorna_rh.funcionario ADD COLUMN IF NOT EXISTS id_motorista_trafegus numeric(12);
