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
-- The agent's visiting plan of the client (periodicity 'S' weekly, 'B'
-- twice a week, 'Q' fortnightly, 'M' monthly, 'D' daily; week days 1 =
-- Sunday .. 7 = Saturday) and two commercial figures.
ALTER TABLE vorna_fin.cliente_representante
  ADD COLUMN IF NOT EXISTS periodicidade_visita varchar(1),
  ADD COLUMN IF NOT EXISTS rota_visita          varchar(30),
  ADD COLUMN IF NOT EXISTS sequencia_visita     numeric(5),
  ADD COLUMN IF NOT EXISTS media_compra         numeric(15,2),
  ADD COLUMN IF NOT EXISTS limite_pedido        numeric(15,2),
  ADD COLUMN IF NOT EXISTS dia_visita           numeric(1),
  ADD COLUMN IF NOT EXISTS dia_visita2          numeric(1),
  ADD COLUMN IF NOT EXISTS dia_mes_visita       numeric(2);
CREATE TRIGGER cliente_representante_parametro_log AFTER INSERT OR UPDATE OR DELETE ON vorna_fin.cliente_representante
  FOR EACH ROW EXECUTE FUNCTION vorna.registra_parametro_log('id_cliente_representante', 'codigo_cliente');
