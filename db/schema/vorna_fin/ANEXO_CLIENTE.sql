-- Files attached to a client, stored whole, each with a comment. DATA and
-- USUARIO are the server's.
CREATE TABLE vorna_fin.anexo_cliente (
  id_anexo       numeric(10)  PRIMARY KEY,
  codigo_cliente numeric(10)  NOT NULL,
  data           timestamp(0) DEFAULT LOCALTIMESTAMP(0),
  usuario        varchar(30)  DEFAULT upper(session_user::text),
  nome_anexo     varchar(255),
  anexo          bytea,
  observacao     varchar(80)
);
CREATE INDEX anexo_cliente_cliente ON vorna_fin.anexo_cliente (codigo_cliente);
