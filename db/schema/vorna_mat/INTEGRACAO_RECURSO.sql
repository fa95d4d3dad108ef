-- Resources (endpoints) of a registered API.
CREATE TABLE vorna_mat.integracao_recurso (
  id_integracao_recurso numeric(10)  PRIMARY KEY DEFAULT nextval('vorna_mat.sq_integracao_recurso'),
  id_integracao_api     numeric(10)  NOT NULL,
  nome_recurso          varchar(100) NOT NULL,
  -- the service path after the API's address
  stored_procedure      varchar(500),
  frequencia            numeric(10),
  id_job                numeric(10),
  resolve_automatico    numeric(1),
  -- the last logged request, as the text "dd/mm/yyyy hh:mm:ss" (never the locale's)
  ponteiro_integracao   varchar(19),
  -- the short outcome of the last logged request
  ultima_mensagem       varchar(100)
);
