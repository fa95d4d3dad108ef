-- E-mail addresses of an entity by kind: FI financial, FA billing, CO
-- commercial, EX export, PE personal, CP purchasing.
CREATE TABLE vorna_ven.entidade_email (
  id_entidade_email numeric(10)  PRIMARY KEY,
  id_entidade       numeric(10)  NOT NULL,
  tipo_mail         varchar(2),
  email             varchar(200) NOT NULL
);
CREATE INDEX entidade_email_entidade ON vorna_ven.entidade_email (id_entidade);
