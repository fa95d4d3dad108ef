-- The CT-e of a trip and the orders it carries; its issue date and the
-- value of the cargo.
ALTER TABLE vorna_fis.cte
  ADD COLUMN IF NOT EXISTS data_emissao      timestamp(0),
  ADD COLUMN IF NOT EXISTS valor_total_carga numeric(15,2);
CREATE TABLE IF NOT EXISTS vorna_fis.cte_viagem (
  id_cte_viagem numeric(12) PRIMARY KEY,
  id_cte        numeric(12) NOT NULL
);
CREATE TABLE IF NOT EXISTS vorna_fis.cte_viagem_pedido (
  id_cte_viagem     numeric(12) NOT NULL,
  sequencial_pedido numeric(12) NOT NULL,
  PRIMARY KEY (id_cte_viagem, sequencial_pedido)
);
