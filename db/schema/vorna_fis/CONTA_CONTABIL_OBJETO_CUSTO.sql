-- The cost objects a ledger account may be charged with, and whether the
-- account takes a cost object at all (POSSUI_CENTRO_CUSTO 0: never).
ALTER TABLE vorna_fis.conta_contabil ADD COLUMN IF NOT EXISTS possui_centro_custo numeric(1) DEFAULT 1;
CREATE TABLE IF NOT EXISTS vorna_fis.conta_contabil_objeto_custo (
  codigo_conta_contabil numeric(10) NOT NULL,
  codigo_objeto_custo   numeric(10) NOT NULL,
  PRIMARY KEY (codigo_conta_contabil, codigo_objeto_custo)
);
