-- Cash closings of a point of sale: a coupon created before a closing of its
-- point of sale can no longer be cancelled.
CREATE TABLE vorna_pdv.fechamento (
  id_fechamento   numeric(12) PRIMARY KEY,
  sequencial_pdv  numeric(6)   NOT NULL,
  data_fechamento timestamp(0) NOT NULL,
  usuario         varchar(30)
);
CREATE INDEX fechamento_pdv ON vorna_pdv.fechamento (sequencial_pdv, data_fechamento);
