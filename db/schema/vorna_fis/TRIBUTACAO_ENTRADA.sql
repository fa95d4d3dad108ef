-- Income-tax retentions of incoming invoices, as far as the payment screen
-- filters titles by retention code.
CREATE TABLE IF NOT EXISTS vorna_fis.tipo_retencao_irrf (
  id_tipo_retencao_irrf numeric(6) PRIMARY KEY,
  codigo_retencao       varchar(10) NOT NULL,
  descricao             varchar(100)
);
CREATE TABLE IF NOT EXISTS vorna_fis.tributacao_entrada (
  sequencial_tributacao_entrada numeric(12) PRIMARY KEY,
  sequencial_nota_entrada       numeric(12),
  id_tipo_retencao_irrf         numeric(6)
);
