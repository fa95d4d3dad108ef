-- Financial products and the banks that offer them.
CREATE TABLE IF NOT EXISTS vorna_fin.produto_financeiro (
  id_produto_financeiro numeric(10) PRIMARY KEY,
  descricao             varchar(100) NOT NULL
);
CREATE TABLE IF NOT EXISTS vorna_fin.banco_produto_financeiro (
  id_banco_produto_financeiro numeric(12) PRIMARY KEY,
  id_produto_financeiro       numeric(10) NOT NULL,
  codigo_banco                numeric(5) NOT NULL,
  UNIQUE (codigo_banco, id_produto_financeiro)
);
