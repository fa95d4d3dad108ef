-- What a CT-e's checks and e-mail read: its ICMS (the set by CST: 00
-- taxed, 20 with a base reduction, 60 charged before by substitution; base,
-- rate, tax and the reduction), who pays it (TOMADOR 0 sender, 1
-- dispatcher, 2 receiver, 3 addressee, 4 another taker) and its parties.
ALTER TABLE vorna_fis.cte
  ADD COLUMN IF NOT EXISTS cst_icms              varchar(2),
  ADD COLUMN IF NOT EXISTS base_icms             numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_icms         numeric(7,4),
  ADD COLUMN IF NOT EXISTS valor_icms            numeric(15,2),
  ADD COLUMN IF NOT EXISTS reducao_icms          numeric(7,4),
  ADD COLUMN IF NOT EXISTS tomador               numeric(1),
  ADD COLUMN IF NOT EXISTS remetente_id_entidade numeric(10),
  ADD COLUMN IF NOT EXISTS expedidor_id_entidade numeric(10),
  ADD COLUMN IF NOT EXISTS recebedor_id_entidade numeric(10),
  ADD COLUMN IF NOT EXISTS tomador_id_entidade   numeric(10);
