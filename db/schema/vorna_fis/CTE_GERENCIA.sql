-- What the manager's CT-e lists show and check: the kind ("CTe" electronic,
-- "CT" paper) and a document keyed by hand.
ALTER TABLE vorna_fis.cte
  ADD COLUMN IF NOT EXISTS especie          varchar(5) DEFAULT 'CTe',
  ADD COLUMN IF NOT EXISTS documento_manual numeric(1) DEFAULT 0;
