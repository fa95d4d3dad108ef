-- A supplier's ledger account per company and incoming-invoice category.
CREATE TABLE vorna_mat.conta_categoria (
  sequencial_conta_categoria   numeric(10) PRIMARY KEY,
  sequencial_categoria_entrada numeric(6)  NOT NULL,
  codigo_fornecedor            numeric(10) NOT NULL,
  codigo_conta_contabil        numeric(10) NOT NULL,
  id_historico                 numeric(10),
  codigo_empresa               numeric(4),
  CONSTRAINT mat0135_0001 UNIQUE (sequencial_categoria_entrada, codigo_conta_contabil)
);
