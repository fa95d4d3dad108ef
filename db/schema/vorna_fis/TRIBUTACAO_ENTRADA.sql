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
-- The invoice's tax rows: one per tax kind (1 ICMS, 2 IPI, 3 PIS, 4 COFINS,
-- 11 ISS, any other an other tax), taxation type and rate.
ALTER TABLE vorna_fis.tributacao_entrada
  ADD COLUMN IF NOT EXISTS codigo_tipo_imposto numeric(4),
  ADD COLUMN IF NOT EXISTS codigo_tipo_tributacao numeric(2),
  ADD COLUMN IF NOT EXISTS aliquota numeric(9,4) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS base_calculo numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS imposto_creditado numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS observacoes varchar(200);
CREATE INDEX IF NOT EXISTS tributacao_entrada_nota ON vorna_fis.tributacao_entrada (sequencial_nota_entrada);
