-- The company's demands on its agents: a sales sector or region, and the
-- wholesale/retail grouping.
CREATE TABLE IF NOT EXISTS vorna_ven.parametros (
  codigo_empresa numeric(4) PRIMARY KEY
);
ALTER TABLE vorna_ven.parametros ADD COLUMN IF NOT EXISTS regiao_venda_agente numeric(1) DEFAULT 0;
ALTER TABLE vorna_ven.parametros ADD COLUMN IF NOT EXISTS agrupamento_agente numeric(1) DEFAULT 0;
-- Only users with this flag see an agent's order markup limit.
ALTER TABLE vorna_rh.funcionario ADD COLUMN IF NOT EXISTS visualiza_perc_limite_pedido numeric(1) DEFAULT 0;
-- With variable commission in use the team commission has no blank panel.
ALTER TABLE vorna.config_vorna ADD COLUMN IF NOT EXISTS utiliza_comissao_variavel numeric(1) DEFAULT 0;
