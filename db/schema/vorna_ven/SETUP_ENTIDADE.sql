-- The entity register's rights per database user and kind.
CREATE TABLE vorna_ven.setup_entidade (
  id_setup_entidade numeric(10) PRIMARY KEY,
  username          varchar(30) NOT NULL
);
CREATE TABLE vorna_ven.item_setup_entidade (
  id_setup_entidade   numeric(10) NOT NULL REFERENCES vorna_ven.setup_entidade ON DELETE CASCADE,
  id_tipo_entidade    numeric(10) NOT NULL,
  permissao_cadastro  numeric(1)  DEFAULT 0,
  permissao_aprovacao numeric(1)  DEFAULT 0,
  permissao_full      numeric(1)  DEFAULT 0,
  altera_cpf_cnpj     numeric(1)  DEFAULT 0,
  altera_cnpj_matriz  numeric(1)  DEFAULT 0,
  PRIMARY KEY (id_setup_entidade, id_tipo_entidade)
);
