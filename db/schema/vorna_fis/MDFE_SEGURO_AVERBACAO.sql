-- Endorsement numbers of a manifest's insurance.
CREATE TABLE vorna_fis.mdfe_seguro_averbacao (
  id_mdfe_seguro_averbacao numeric(12) PRIMARY KEY,
  id_mdfe_seguro           numeric(12) NOT NULL REFERENCES vorna_fis.mdfe_seguro ON DELETE CASCADE,
  numero_averbacao         varchar(40) NOT NULL
);
CREATE INDEX mdfe_seguro_averbacao_seguro ON vorna_fis.mdfe_seguro_averbacao (id_mdfe_seguro);
