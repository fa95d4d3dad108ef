-- Columns of the staff row that the third party record keeps: the transport
-- block (written by the transport side: 'D' unblocked, anything else
-- blocked) and flags a new row stores at 0.
ALTER TABLE vorna_rh.funcionario
  ADD COLUMN IF NOT EXISTS situacao_bloqueio      char(1) DEFAULT 'D',
  ADD COLUMN IF NOT EXISTS casado_brasileiro      numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS contribui_fgts         numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS contribui_assistencial numeric(1) DEFAULT 0;
