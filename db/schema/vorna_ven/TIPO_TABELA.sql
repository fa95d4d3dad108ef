-- Kinds of price table a client may be assigned; the flags are 1/0.
CREATE TABLE vorna_ven.tipo_tabela (
  id_tipo_tabela         numeric(10) PRIMARY KEY,
  descricao              varchar(60),
  necessita_aprovacao    numeric(1),
  necessita_permissao    numeric(1),
  id_tipo_alcada         numeric(10),
  permitir_alterar_preco numeric(1),
  tabela_custo           numeric(1),
  tabela_venda           numeric(1),
  campanha_venda         numeric(1)
);
-- Billing types and the billing export files of a client.
CREATE TABLE vorna_ven.tipo_faturamento (
  id_tipo_faturamento numeric(10) PRIMARY KEY,
  descricao           varchar(60) NOT NULL
);
CREATE TABLE vorna_ven.arquivo_faturamento (
  id_arquivo_faturamento numeric(10) PRIMARY KEY,
  descricao              varchar(60) NOT NULL
);
-- Price tables are picked by number.
CREATE INDEX IF NOT EXISTS tabela_preco_numero ON vorna_ven.tabela_preco (numero_tabela);
