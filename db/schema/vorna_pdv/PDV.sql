-- Points of sale of a company: active or not, how they reach the data
-- ('ONLINE' ones take part in the emission-type log) and the emission type
-- the manager pushed to them with its contingency date and reason, and the
-- offline contingency each one falls back to.
CREATE TABLE vorna_pdv.pdv (
  sequencial_pdv      numeric(6)  PRIMARY KEY,
  codigo_empresa      numeric(4)  NOT NULL,
  descricao           varchar(60),
  ativo               numeric(1)  NOT NULL DEFAULT 1,
  modo_integracao     varchar(10),
  tipo_emissao        varchar(2),
  contingencia_data   timestamp(0),
  contingencia_motivo varchar(256),
  contingencia_forma  varchar(20),
  tipo_emissao_contingencia numeric(2)
);
-- the local SAT service of a point of sale that emits CF-e SAT coupons: its
-- host (or address with its scheme) and port
ALTER TABLE vorna_pdv.pdv
  ADD COLUMN IF NOT EXISTS sat_endereco varchar(100),
  ADD COLUMN IF NOT EXISTS sat_porta    numeric(5) CHECK (sat_porta BETWEEN 1 AND 65535);
