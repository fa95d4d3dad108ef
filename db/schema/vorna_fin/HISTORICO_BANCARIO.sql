-- Standard texts of bank movements, each with its movement kind.
CREATE TABLE vorna_fin.historico_bancario (
  codigo_historico_bancario numeric(6) PRIMARY KEY,
  descricao                 varchar(60) NOT NULL,
  codigo_especie_movimento  varchar(5),
  permite_alterar_especie   numeric(1) DEFAULT 1,
  gera_credito_indefinido   numeric(1) DEFAULT 0
);
-- 1: the movements of the code wait for the payables approval.
ALTER TABLE vorna_fin.historico_bancario ADD COLUMN IF NOT EXISTS solicita_aprovacao numeric(1) DEFAULT 0;
