-- The drivers of a manifest (a driver added after authorisation too).
CREATE TABLE vorna_fis.mdfe_motorista (
  id_mdfe_motorista numeric(12) PRIMARY KEY,
  id_mdfe           numeric(12) NOT NULL REFERENCES vorna_fis.mdfe ON DELETE CASCADE,
  id_entidade       numeric(10),
  nome              varchar(100) NOT NULL,
  cpf               varchar(11)  NOT NULL
);
CREATE INDEX mdfe_motorista_mdfe ON vorna_fis.mdfe_motorista (id_mdfe);
