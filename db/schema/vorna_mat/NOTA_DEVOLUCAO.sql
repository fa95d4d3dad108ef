-- Returns of goods as far as payables read them: the outgoing invoice of the
-- return and the bill payments of payable titles it rebated.
CREATE TABLE IF NOT EXISTS vorna_mat.nota_devolucao (
  id_nota_devolucao  numeric(12) PRIMARY KEY,
  codigo_empresa     numeric(4),
  numero_nota_saida  varchar(20)
);
CREATE TABLE IF NOT EXISTS vorna_mat.nota_devolucao_abatimento (
  id_nota_devolucao_abatimento numeric(12) PRIMARY KEY,
  id_nota_devolucao            numeric(12) NOT NULL,
  id_pagamento_fatura          numeric(12)
);
CREATE INDEX IF NOT EXISTS nota_devolucao_abatimento_fatura
  ON vorna_mat.nota_devolucao_abatimento (id_pagamento_fatura);
