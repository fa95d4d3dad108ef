-- Where a rural property is and its producer's registration, printed on the
-- trade bills of what was sold for it.
ALTER TABLE vorna_pec.propriedade_rural
  ADD COLUMN IF NOT EXISTS inscricao_produtor varchar(20),
  ADD COLUMN IF NOT EXISTS endereco           varchar(100),
  ADD COLUMN IF NOT EXISTS cidade             varchar(60),
  ADD COLUMN IF NOT EXISTS uf                 varchar(2);
