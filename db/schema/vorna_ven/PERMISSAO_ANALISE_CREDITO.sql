-- Credit analysis rights of a database user in a company.
CREATE TABLE vorna_ven.permissao_analise_credito (
  codigo_empresa    numeric(4)  NOT NULL,
  usuario           varchar(30) NOT NULL,
  solicitar_credito numeric(1)  DEFAULT 0,
  PRIMARY KEY (codigo_empresa, usuario)
);
-- The employee's right to change an existing client's sales region.
ALTER TABLE vorna_rh.funcionario ADD COLUMN IF NOT EXISTS alterar_regiao_venda numeric(1);
