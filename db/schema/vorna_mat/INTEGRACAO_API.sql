-- Registry of outside APIs the integrations call.
CREATE TABLE vorna_mat.integracao_api (
  id_integracao_api numeric(10)  PRIMARY KEY DEFAULT nextval('vorna_mat.sq_integracao_api'),
  nome              varchar(100) NOT NULL,
  url               varchar(500),
  -- HTTP Basic credentials; the password is never selected into a list or a log
  usuario           varchar(200),
  senha             varchar(200),
  -- the current bearer token and the instant until which it is valid
  token             varchar(4000),
  validade_token    timestamp,
  dominio           varchar(200),
  id_integracao_api_principal numeric(10)
);
