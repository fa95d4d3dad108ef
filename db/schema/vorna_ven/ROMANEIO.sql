-- Load manifests and their trip-monitoring state: 'P' pending (null reads as
-- pending), 'A' sent and accepted, 'C' cancelled, 'M' sent by hand; the copies
-- of the last trip request and reply, the send's and the cancellation's date
-- and user, and the trip's id at the service.
CREATE TABLE IF NOT EXISTS vorna_ven.romaneio (
  sequencial_romaneio numeric(12) PRIMARY KEY,
  codigo_empresa      numeric(4)
);
ALTER TABLE vorna_ven.romaneio
  ADD COLUMN IF NOT EXISTS status_monitoramento        varchar(1),
  ADD COLUMN IF NOT EXISTS xml_envio_monitoramento     text,
  ADD COLUMN IF NOT EXISTS xml_retorno_monitoramento   text,
  ADD COLUMN IF NOT EXISTS data_envio_monitoramento    timestamp,
  ADD COLUMN IF NOT EXISTS usuario_envio_monitoramento varchar(30),
  ADD COLUMN IF NOT EXISTS protocolo_envio_moni        numeric(12),
  ADD COLUMN IF NOT EXISTS data_cancelamento_moni      timestamp,
  ADD COLUMN IF NOT EXISTS usuario_cancelamento_moni   varchar(30);
