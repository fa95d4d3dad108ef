-- Files kept with a receivable title: the report stored when it goes to approval.
CREATE TABLE IF NOT EXISTS vorna_fin.titulo_receber_anexo (
  sequencial_titulo_receber_anexo numeric(12) PRIMARY KEY,
  sequencial_titulo_receber       numeric(12) NOT NULL
    CONSTRAINT titulo_receber_anexo_titulo REFERENCES vorna_fin.titulo_receber,
  nome_relatorio                  varchar(200),
  relatorio_aprovacao             bytea
);
CREATE UNIQUE INDEX IF NOT EXISTS titulo_receber_anexo_titulo_idx
  ON vorna_fin.titulo_receber_anexo (sequencial_titulo_receber);
