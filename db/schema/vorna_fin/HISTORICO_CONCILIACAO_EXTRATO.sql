-- A bank's statement texts and the history codes they stand for on a credit
-- and on a debit; FORMA_BUSCA_HIST_BANCARIO 0 whole text, 1 text begins with it.
CREATE TABLE IF NOT EXISTS vorna_fin.historico_conciliacao_extrato (
  id_histor_conciliacao_extrato numeric(12) PRIMARY KEY,
  codigo_banco                  numeric(5) NOT NULL,
  historico_correspondente      varchar(100) NOT NULL,
  codigo_historico_bancario     numeric(6),
  codigo_historico_bancario_deb numeric(6),
  forma_busca_hist_bancario     numeric(1) DEFAULT 0,
  atualiza_extrato              numeric(1) DEFAULT 1
);
