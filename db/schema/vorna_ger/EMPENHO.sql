-- Commitments (expense budget lines), their groups, cost objects and which
-- user may charge which cost object.
CREATE TABLE IF NOT EXISTS vorna_ger.grupo_empenho (
  id_grupo_empenho numeric(6) PRIMARY KEY,
  descricao        varchar(60),
  tipo             varchar(1)
);
CREATE TABLE IF NOT EXISTS vorna_ger.empenho (
  codigo_empenho          numeric(10) PRIMARY KEY,
  descricao               varchar(100) NOT NULL,
  id_grupo_empenho        numeric(6),
  ativo                   numeric(1) DEFAULT 1,
  tipo_empenho_financeiro numeric(1) DEFAULT 1
);
CREATE TABLE IF NOT EXISTS vorna_ger.objeto_custo (
  codigo_objeto_custo numeric(10) PRIMARY KEY,
  descricao           varchar(100) NOT NULL,
  ativo               numeric(1) DEFAULT 1
);
CREATE TABLE IF NOT EXISTS vorna_ger.objeto_custo_funcionario (
  codigo_objeto_custo numeric(10) NOT NULL,
  codigo_funcionario  numeric(10) NOT NULL
);
CREATE TABLE IF NOT EXISTS vorna_ger.empenho_conta (
  codigo_empenho      numeric(10) NOT NULL,
  codigo_empresa      numeric(4)  NOT NULL,
  codigo_objeto_custo numeric(10)
);
