-- Seal numbers of a manifest.
CREATE TABLE vorna_fis.mdfe_lacre (
  id_mdfe_lacre numeric(12) PRIMARY KEY,
  id_mdfe       numeric(12) NOT NULL REFERENCES vorna_fis.mdfe ON DELETE CASCADE,
  numero_lacre  varchar(20) NOT NULL
);
CREATE INDEX mdfe_lacre_mdfe ON vorna_fis.mdfe_lacre (id_mdfe);
