-- Cattle producers and livestock advisors: kinds of an entity.
CREATE TABLE vorna_pec.pecuarista (
  id_pecuarista numeric(10) PRIMARY KEY,
  id_entidade   numeric(10) NOT NULL,
  cpf_cnpj      varchar(30)
);
CREATE TABLE vorna_pec.assessor_pecuario (
  id_assessor_pecuario numeric(10) PRIMARY KEY,
  id_entidade          numeric(10) NOT NULL,
  id_tipo_comissao     numeric(10)
);
