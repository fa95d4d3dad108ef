-- A trip order's key and the CT-e it produced, and the order's cargo
-- insurance per insurer with the endorsement number the CT-e got.
ALTER TABLE vorna_fis.cte_viagem_pedido
  ADD COLUMN IF NOT EXISTS id_cte_viagem_pedido numeric(12) UNIQUE,
  ADD COLUMN IF NOT EXISTS id_cte               numeric(12);
CREATE INDEX IF NOT EXISTS cte_viagem_pedido_cte ON vorna_fis.cte_viagem_pedido (id_cte);
CREATE TABLE vorna_fis.cte_viagem_pedido_seguro (
  id_cte_viagem_pedido_seguro numeric(12) PRIMARY KEY,
  id_cte_viagem_pedido        numeric(12) NOT NULL,
  id_seguradora               numeric(10) NOT NULL REFERENCES vorna_fis.seguradora,
  numero_averbacao            varchar(40)
);
CREATE INDEX cte_viagem_pedido_seguro_pedido ON vorna_fis.cte_viagem_pedido_seguro (id_cte_viagem_pedido);
