-- Credit-limit requests of a client ('P' pending).
CREATE TABLE vorna_fin.limite_solicitacao (
  id_limite_solicitacao numeric(10)   PRIMARY KEY,
  codigo_cliente        numeric(10)   NOT NULL REFERENCES vorna_fin.cliente,
  data                  timestamp(0)  NOT NULL,
  usuario               varchar(30),
  valor_solicitado      numeric(15,2),
  situacao              varchar(1),
  motivo                varchar(400)
);
-- Where a request was raised: 'EN' the client's first save, 'ES' the credit
-- request screen.
ALTER TABLE vorna_fin.limite_solicitacao ADD COLUMN IF NOT EXISTS origem varchar(2);
ALTER TABLE vorna_fin.limite_solicitacao ADD COLUMN IF NOT EXISTS info_situacao varchar(400);
-- The request's course: the limit before it, the decision (value, date,
-- user, situation), the remark and the client situation asked with it.
ALTER TABLE vorna_fin.limite_solicitacao
  ADD COLUMN IF NOT EXISTS valor_aprovado              numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_anterior              numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_recomendado           numeric(15,2),
  ADD COLUMN IF NOT EXISTS data_situacao               timestamp(0),
  ADD COLUMN IF NOT EXISTS observacao                  varchar(400),
  ADD COLUMN IF NOT EXISTS sequencial_situacao_cliente numeric(10),
  ADD COLUMN IF NOT EXISTS situacao_aprovada           numeric(10),
  ADD COLUMN IF NOT EXISTS data_aprovacao              timestamp(0),
  ADD COLUMN IF NOT EXISTS usuario_aprovacao           varchar(30);
CREATE INDEX IF NOT EXISTS limite_solicitacao_data ON vorna_fin.limite_solicitacao (data);
CREATE INDEX IF NOT EXISTS limite_solicitacao_cliente ON vorna_fin.limite_solicitacao (codigo_cliente, id_limite_solicitacao);
CREATE TRIGGER limite_solicitacao_parametro_log AFTER INSERT OR UPDATE OR DELETE ON vorna_fin.limite_solicitacao
  FOR EACH ROW EXECUTE FUNCTION vorna.registra_parametro_log('id_limite_solicitacao', 'codigo_cliente');
-- What the client's credit position reads: the block by limit and the
-- limit of one order.
ALTER TABLE vorna_fin.cliente
  ADD COLUMN IF NOT EXISTS bloqueio_limite numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS limite_pedido   numeric(15,2);
