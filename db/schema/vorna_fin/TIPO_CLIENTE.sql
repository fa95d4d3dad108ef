-- Client types (type 14 needs no owner).
CREATE TABLE vorna_fin.tipo_cliente (
  sequencial_tipo_cliente numeric(10)  PRIMARY KEY,
  codigo_tipo_cliente     numeric(5)   NOT NULL UNIQUE,
  descricao               varchar(60)  NOT NULL
);
