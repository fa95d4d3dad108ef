-- The collection place a user's titles of a company take.
CREATE TABLE vorna_fin.parametro_local_cobranca (
  codigo_empresa       numeric(4)  NOT NULL,
  usuario              varchar(30) NOT NULL,
  codigo_empresa_local numeric(4)  NOT NULL,
  PRIMARY KEY (codigo_empresa, usuario)
);
