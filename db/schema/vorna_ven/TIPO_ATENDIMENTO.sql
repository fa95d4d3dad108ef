-- Service types of a client (their items are the combinations they admit).
CREATE TABLE vorna_ven.tipo_atendimento (
  id_tipo_atendimento numeric(10) PRIMARY KEY,
  descricao           varchar(60) NOT NULL
);
-- The audiences and sales channels of the commercial classification.
CREATE TABLE vorna_ven.publico_vendas (
  id_publico_vendas numeric(10) PRIMARY KEY,
  descricao         varchar(60) NOT NULL
);
CREATE TABLE vorna_ven.canal_vendas (
  id_canal_vendas numeric(10) PRIMARY KEY,
  descricao       varchar(60) NOT NULL
);
