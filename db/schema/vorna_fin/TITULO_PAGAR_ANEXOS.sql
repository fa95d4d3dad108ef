-- Files attached to a payable title, kept whole in the database.
CREATE TABLE vorna_fin.titulo_pagar_anexos (
  id_titulo_pagar_anexos  numeric(12) PRIMARY KEY,
  sequencial_titulo_pagar numeric(12) NOT NULL,
  descricao               varchar(250),
  nome_arquivo            varchar(255),
  arquivo                 bytea
);
CREATE INDEX titulo_pagar_anexos_titulo ON vorna_fin.titulo_pagar_anexos (sequencial_titulo_pagar);
