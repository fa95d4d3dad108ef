-- Default paying account of a write-off type, per company (an empty company
-- applies to every company), and whether the write-off dialog may change it.
CREATE TABLE vorna_fin.tipo_baixa_conta_default (
  codigo_tipo_baixa         numeric(6) NOT NULL,
  codigo_empresa            numeric(4),
  sequencial_conta_corrente numeric(12),
  permite_alterar_conta     numeric(1) DEFAULT 1,
  permite_alterar_historico numeric(1) DEFAULT 1
);
