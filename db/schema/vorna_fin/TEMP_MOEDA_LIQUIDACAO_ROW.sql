-- Payment currency of each listed title (CHAVE = title, MOEDA = index),
-- private to each session; read through vorna_fin.temp_moeda_liquidacao.
CREATE TABLE vorna_fin.temp_moeda_liquidacao_row (
  sessao varchar(64) NOT NULL DEFAULT vorna.sessao_atual(),
  chave  numeric(12) NOT NULL,
  moeda  numeric(4),
  PRIMARY KEY (sessao, chave)
);
