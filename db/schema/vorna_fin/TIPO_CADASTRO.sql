-- Registration types of a client; a type may require an owner and a sales
-- agent before the client screen closes.
CREATE TABLE vorna_fin.tipo_cadastro (
  id_tipo_cadastro numeric(10)  PRIMARY KEY,
  codigo           numeric(5)   NOT NULL UNIQUE,
  descricao        varchar(60)  NOT NULL,
  proprietario     numeric(1)   DEFAULT 0,
  agente_venda     numeric(1)   DEFAULT 0
);
-- The types a database user may give a client.
CREATE TABLE vorna_fin.tipo_cadastro_usuario (
  id_tipo_cadastro numeric(10) NOT NULL REFERENCES vorna_fin.tipo_cadastro,
  usuario          varchar(30) NOT NULL,
  PRIMARY KEY (id_tipo_cadastro, usuario)
);
