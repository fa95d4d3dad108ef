-- The transport operation codes (CIOT) of a manifest and who holds each.
CREATE TABLE vorna_fis.mdfe_ciot (
  id_mdfe_ciot  numeric(12) PRIMARY KEY,
  id_mdfe       numeric(12) NOT NULL REFERENCES vorna_fis.mdfe ON DELETE CASCADE,
  numero_ciot   varchar(12) NOT NULL,
  cnpj          varchar(14)
);
CREATE INDEX mdfe_ciot_mdfe ON vorna_fis.mdfe_ciot (id_mdfe);
