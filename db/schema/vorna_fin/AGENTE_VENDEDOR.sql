-- The sellers of a manager's or supervisor's sales team (both agents).
CREATE TABLE vorna_fin.agente_vendedor (
  id_agente_vendedor   numeric(10) PRIMARY KEY,
  codigo_representante numeric(10) NOT NULL,
  codigo_vendedor      numeric(10) NOT NULL
);
CREATE INDEX agente_vendedor_repr ON vorna_fin.agente_vendedor (codigo_representante);
-- The substitutes (agents of kind 'P') who act for an agent in a period.
CREATE TABLE vorna_fin.suplente (
  id_suplente          numeric(10) PRIMARY KEY,
  codigo_representante numeric(10) NOT NULL,
  codigo_suplente      numeric(10) NOT NULL,
  data_inicial         date,
  data_final           date
);
CREATE INDEX suplente_repr ON vorna_fin.suplente (codigo_representante);
