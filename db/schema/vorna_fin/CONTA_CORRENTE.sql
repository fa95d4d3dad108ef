-- Bank accounts of the group's companies.
CREATE TABLE vorna_fin.conta_corrente (
  sequencial_conta_corrente numeric(12) PRIMARY KEY,
  sequencial_agencia        numeric(12) NOT NULL,
  codigo_empresa            numeric(4)  NOT NULL,
  numero_conta              varchar(20) NOT NULL,
  digito_conta              varchar(2),
  nome                      varchar(60),
  codigo_indice             numeric(4) DEFAULT 1,
  ativa                     varchar(1) DEFAULT 'S',
  seq_conta_correspondente  numeric(12),
  tipo_remessa              varchar(5)
);
