-- The agents that serve a client (the agent lookup of a receivable title
-- offers only these when FILTRA_AGENTE_TITULO_RECEBER is 1).
CREATE TABLE IF NOT EXISTS vorna_fin.cliente_representante (
  codigo_cliente       numeric(10) NOT NULL,
  codigo_representante numeric(10) NOT NULL,
  PRIMARY KEY (codigo_cliente, codigo_representante)
);
