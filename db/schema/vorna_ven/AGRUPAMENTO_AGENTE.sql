-- Wholesale (0) or retail (1) grouping of an agent.
CREATE TABLE vorna_ven.agrupamento_agente (
  id_agrupamento_agente numeric(10) PRIMARY KEY,
  codigo_representante  numeric(10) NOT NULL UNIQUE,
  tipo_agrupamento      numeric(1) NOT NULL
);
