-- The points of sale's clients: kind ('J', 'F', 'E' foreign), name, document,
-- state registration, non-contributor flag, SUFRAMA registration and address.
CREATE TABLE vorna_pdv.cliente (
  id_cliente         numeric(10)  PRIMARY KEY,
  tipo_entidade      varchar(1)   NOT NULL DEFAULT 'F' CHECK (tipo_entidade IN ('J', 'F', 'E')),
  razao_social       varchar(100) NOT NULL,
  cpf_cnpj           varchar(20),
  inscricao_estadual varchar(20),
  nao_contribuinte   numeric(1)   DEFAULT 0,
  suframa            varchar(9),
  endereco           varchar(100),
  numero             varchar(10),
  bairro             varchar(60),
  cep                varchar(9),
  fone               varchar(20)
);
