-- Storage places a supplier keeps (the supplier's key is tied in
-- FORNECEDOR.sql, which loads after this file).
CREATE TABLE vorna_mat.armazem (
  id_armazem               numeric(10)   PRIMARY KEY,
  codigo_fornecedor        numeric(10)   NOT NULL,
  nome                     varchar(60),
  endereco                 varchar(100),
  bairro                   varchar(60),
  cep                      varchar(9),
  cidade                   varchar(60),
  estado                   varchar(2),
  fone                     varchar(20),
  observacao               varchar(1000),
  capacidade_armazenamento numeric(15,3),
  unidade_medida           varchar(6)
);
CREATE INDEX armazem_fornecedor ON vorna_mat.armazem (codigo_fornecedor);
