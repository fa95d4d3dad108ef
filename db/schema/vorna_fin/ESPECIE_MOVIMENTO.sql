-- Kinds of bank movement. TIPO: 'D' debit, 'C' credit, 'M' statement only.
CREATE TABLE vorna_fin.especie_movimento (
  codigo_especie_movimento varchar(5) PRIMARY KEY,
  descricao                varchar(60),
  tipo                     varchar(1) NOT NULL,
  solicita_vencimento      numeric(1) DEFAULT 0
);
