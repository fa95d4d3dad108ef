-- Resources (endpoints) of a registered API.
CREATE TABLE vorna_mat.integracao_recurso (
  id_integracao_recurso numeric(10)  PRIMARY KEY DEFAULT nextval('vorna_mat.sq_integracao_recurso'),
  id_integracao_api     numeric(10)  NOT NULL,
  nome_recurso          varchar(100) NOT NULL
);
