-- The sales agents of a client (the agent lookup of a receivable title offers
-- only these when FILTRA_AGENTE_TITULO_RECEBER is 1), and the clients an agent serves. A link is never deleted: excluding it stamps
-- the date and user, reactivating clears them. ATUALIZADO '1' marks a link
-- the client record has not brought up to date.
ALTER TABLE vorna_fin.cliente ADD COLUMN IF NOT EXISTS sequencial_regiao_venda numeric(10);
CREATE TABLE IF NOT EXISTS vorna_fin.cliente_representante (
  id_cliente_representante numeric(10) PRIMARY KEY,
  codigo_cliente           numeric(10) NOT NULL REFERENCES vorna_fin.cliente,
  codigo_representante     numeric(10) NOT NULL,
  data_exclusao            timestamp(0),
  usuario_exclusao         varchar(30),
  atualizado               varchar(1)
);
CREATE INDEX IF NOT EXISTS cliente_representante_repr ON vorna_fin.cliente_representante (codigo_representante);
CREATE INDEX IF NOT EXISTS cliente_representante_cliente ON vorna_fin.cliente_representante (codigo_cliente);
CREATE INDEX IF NOT EXISTS cliente_regiao_venda ON vorna_fin.cliente (sequencial_regiao_venda);
