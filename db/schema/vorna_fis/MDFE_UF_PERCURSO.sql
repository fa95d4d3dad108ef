-- The states a manifest's route crosses, in the order of their keys.
CREATE TABLE vorna_fis.mdfe_uf_percurso (
  id_mdfe_uf_percurso numeric(12) PRIMARY KEY,
  id_mdfe             numeric(12) NOT NULL REFERENCES vorna_fis.mdfe ON DELETE CASCADE,
  uf                  varchar(2)  NOT NULL
);
CREATE INDEX mdfe_uf_percurso_mdfe ON vorna_fis.mdfe_uf_percurso (id_mdfe);
