-- Where a manifest's cargo is loaded (a city of VORNA_FIN.CIDADE).
CREATE TABLE vorna_fis.mdfe_local_carregamento (
  id_mdfe_local_carregamento numeric(12) PRIMARY KEY,
  id_mdfe                    numeric(12) NOT NULL REFERENCES vorna_fis.mdfe ON DELETE CASCADE,
  id_cidade                  numeric(10) NOT NULL
);
CREATE INDEX mdfe_local_carregamento_mdfe ON vorna_fis.mdfe_local_carregamento (id_mdfe);
