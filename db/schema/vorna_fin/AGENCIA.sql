-- Bank branches.
CREATE TABLE vorna_fin.agencia (
  sequencial_agencia numeric(12) PRIMARY KEY,
  codigo_banco       numeric(5)  NOT NULL,
  codigo_agencia     varchar(10) NOT NULL,
  digito_agencia     varchar(2),
  nome               varchar(60),
  endereco           varchar(60),
  cidade             varchar(40),
  uf                 varchar(2)
);
