-- Subject and message templates of the notification processes.
CREATE TABLE vorna.auto_texto (
  id_auto_texto           numeric(10)  PRIMARY KEY,
  id_processo_notificacao numeric(10),
  assunto                 varchar(500),
  mensagem                text
);
