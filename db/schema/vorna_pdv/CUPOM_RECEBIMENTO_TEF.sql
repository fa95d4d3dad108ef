-- The TEF operations of a card receipt ('CRT' the sale, 'CNC' its cancellation).
CREATE TABLE vorna_pdv.cupom_recebimento_tef (
  id_cupom_recebimento_tef numeric(12) PRIMARY KEY,
  id_cupom_recebimento     numeric(12) NOT NULL,
  operacao                 varchar(3)  NOT NULL
);
CREATE INDEX cupom_recebimento_tef_receb ON vorna_pdv.cupom_recebimento_tef (id_cupom_recebimento);
