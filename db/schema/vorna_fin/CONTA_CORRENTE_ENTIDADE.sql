-- Bank accounts of an entity, and the payee entity each one pays.
CREATE TABLE IF NOT EXISTS vorna_fin.conta_corrente_entidade (
  id_conta_corrente_entidade numeric(12) PRIMARY KEY,
  id_entidade                numeric(10) NOT NULL,
  id_entidade_favorecido     numeric(10),
  cnpj_cpf_favorecido        varchar(20),
  tipo_pessoa_favorecido     varchar(1),
  codigo_banco               numeric(5),
  agencia                    varchar(10),
  digito_agencia             varchar(2),
  conta                      varchar(20),
  digito_conta               varchar(2),
  ativa                      numeric(1) DEFAULT 1
);
