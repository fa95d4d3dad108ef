-- Slips registered at the slip-registration service: the service's id of the
-- title's slip and the remittance kind of its account when it was included;
-- an account's remittance kind and the service's print kind of its slips.
ALTER TABLE vorna_fin.titulo_receber
  ADD COLUMN IF NOT EXISTS id_integracao_plugboleto varchar(100),
  ADD COLUMN IF NOT EXISTS tipo_remessa             varchar(2);
ALTER TABLE vorna_fin.conta_corrente
  ADD COLUMN IF NOT EXISTS tipo_remessa              varchar(2),
  ADD COLUMN IF NOT EXISTS tipo_impressao_plugboleto numeric(2);
