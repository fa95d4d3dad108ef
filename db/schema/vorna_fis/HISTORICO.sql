-- Accounting histories.
CREATE TABLE IF NOT EXISTS vorna_fis.historico (
  id_historico     numeric(10) PRIMARY KEY,
  codigo_historico numeric(10) NOT NULL,
  descricao        varchar(100)
);
