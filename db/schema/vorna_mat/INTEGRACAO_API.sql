-- Registry of outside APIs the integrations call.
CREATE TABLE vorna_mat.integracao_api (
  id_integracao_api numeric(10)  PRIMARY KEY DEFAULT nextval('vorna_mat.sq_integracao_api'),
  nome              varchar(100) NOT NULL,
  url               varchar(500)
);
