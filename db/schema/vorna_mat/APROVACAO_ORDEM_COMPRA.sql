-- Signatures of a purchase order: SITUACAO "S" signed, "N" rejected; rows
-- with PRIORIDADE 1 are the buyer's own steps, not signatures.
CREATE SEQUENCE vorna_mat.sq_aprovacao_ordem_compra;
CREATE TABLE vorna_mat.aprovacao_ordem_compra (
  sequencial_aprovacao_ordem numeric(12) PRIMARY KEY DEFAULT nextval('vorna_mat.sq_aprovacao_ordem_compra'),
  ano_ordem_compra           numeric(4)  NOT NULL,
  numero_ordem_compra        numeric(8)  NOT NULL,
  usuario                    varchar(30) NOT NULL,
  situacao                   varchar(2)  NOT NULL,
  prioridade                 numeric(2) DEFAULT 0,
  data                       timestamp(0)
);
CREATE INDEX aprovacao_ordem_compra_ordem ON vorna_mat.aprovacao_ordem_compra (ano_ordem_compra, numero_ordem_compra);
