-- Ledger accounts per company; an account with children (CODIGO_CONTA_PAI
-- pointing at it) is not a posting account.
CREATE TABLE vorna_fis.conta_contabil (
  codigo_conta_contabil numeric(10) PRIMARY KEY,
  codigo_empresa        numeric(4) NOT NULL,
  conta                 varchar(30) NOT NULL,
  descricao             varchar(100),
  codigo_conta_pai      numeric(10),
  ativa                 numeric(1) DEFAULT 1
);
CREATE INDEX conta_contabil_conta ON vorna_fis.conta_contabil (conta);
