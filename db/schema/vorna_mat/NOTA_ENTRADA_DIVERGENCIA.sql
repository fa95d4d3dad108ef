-- What the receipt found different from what was ordered: an occurrence
-- text, the two compared values and the kind of comparison (e.g. "P": price
-- against the purchase order). A written-off invoice keeps its rows.
CREATE TABLE vorna_mat.nota_entrada_divergencia (
  id_nota_entrada_divergencia numeric(12) PRIMARY KEY,
  sequencial_nota_entrada     numeric(12) NOT NULL,
  descricao                   varchar(250),
  valor_a                     numeric(15,4),
  valor_b                     numeric(15,4),
  tipo                        varchar(1)
);
CREATE INDEX nota_entrada_divergencia_nota ON vorna_mat.nota_entrada_divergencia (sequencial_nota_entrada);
