-- Companies of the group.
CREATE TABLE vorna_fis.empresa (
  codigo_empresa numeric(4)   PRIMARY KEY,
  razao_social   varchar(100) NOT NULL,
  nome           varchar(60),
  cnpj           varchar(14),
  ramo_atividade varchar(60),
  logotipo       bytea
);
