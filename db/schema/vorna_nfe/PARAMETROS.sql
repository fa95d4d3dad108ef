-- The e-document middleware of each company: address, port, group and the
-- user the module signs in with.
CREATE TABLE vorna_nfe.parametros (
  codigo_empresa numeric(4)   PRIMARY KEY,
  edoc_host      varchar(200),
  edoc_porta     numeric(5),
  edoc_grupo     varchar(60),
  edoc_usuario   varchar(60),
  edoc_senha     varchar(100)
);
-- Whether the company issues its own NF-e for incoming goods (producer purchases).
ALTER TABLE vorna_nfe.parametros ADD COLUMN IF NOT EXISTS emite_nfe_entrada numeric(1) DEFAULT 0;
