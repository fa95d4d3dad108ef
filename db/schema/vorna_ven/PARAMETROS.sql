-- Commercial parameters per company.
CREATE TABLE IF NOT EXISTS vorna_ven.parametros (
  codigo_empresa numeric(4) PRIMARY KEY
);
-- 1: a driver's employee row needs address, CNH and PIS.
ALTER TABLE vorna_ven.parametros ADD COLUMN IF NOT EXISTS obrigatorio_motorista_cte numeric(1) DEFAULT 0;
-- The route planner the load manifests go to: 1 Roteirizador, 2 Visilog, 3 Pathfind.
ALTER TABLE vorna_ven.parametros ADD COLUMN IF NOT EXISTS layout_exportacao_dados numeric(1);
