-- Electronic invoices as sent to the tax authority: one per outgoing
-- invoice; SITUACAO 'A' once authorised.
CREATE TABLE IF NOT EXISTS vorna_nfe.nota_fiscal (
  id_nota_fiscal        numeric(12) PRIMARY KEY,
  sequencial_nota_saida numeric(12),
  numero_documento      numeric(10),
  serie                 varchar(3),
  situacao              varchar(1),
  chave_acesso          varchar(44)
);
CREATE INDEX IF NOT EXISTS nota_fiscal_nota_saida ON vorna_nfe.nota_fiscal (sequencial_nota_saida);
