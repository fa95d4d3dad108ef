-- Cargo manifests (MDF-e): company, model, number, key and situation.
CREATE TABLE vorna_fis.mdfe (
  id_mdfe          numeric(12) PRIMARY KEY,
  codigo_empresa   numeric(4)  NOT NULL,
  modelo_documento varchar(2),
  numero_mdfe      numeric(9),
  serie            varchar(3),
  chave_acesso     varchar(44),
  situacao         varchar(1)  NOT NULL DEFAULT 'D'
);
