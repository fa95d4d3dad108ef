-- Installation settings the receivable titles read.
ALTER TABLE vorna.config_vorna
  ADD COLUMN IF NOT EXISTS calculo_mora                  varchar(20),
  ADD COLUMN IF NOT EXISTS calculo_multa                 varchar(20),
  ADD COLUMN IF NOT EXISTS conta_corrente_titulo_receber numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS utiliza_emitente_titulo       numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS controla_lucro_perda          numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS filtra_agente_titulo_receber  numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS codigo_cooperativa            numeric(6) DEFAULT 0;
