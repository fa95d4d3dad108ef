-- Supplier types.
CREATE TABLE vorna_mat.tipo_fornecedor (
  id_tipo_fornecedor     numeric(10) PRIMARY KEY,
  codigo_tipo_fornecedor numeric(10) NOT NULL UNIQUE,
  descricao              varchar(60) NOT NULL
);
