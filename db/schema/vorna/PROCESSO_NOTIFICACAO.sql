-- Notification processes (1 financial, 2 purchasing...) and their default sender.
CREATE TABLE vorna.processo_notificacao (
  id_processo_notificacao numeric(10)  PRIMARY KEY,
  descricao               varchar(100),
  remetente_default       varchar(200)
);
