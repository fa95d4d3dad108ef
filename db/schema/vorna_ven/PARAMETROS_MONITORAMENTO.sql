-- Sales settings of each company for trip monitoring: whether the company's
-- load manifests are followed by a monitoring service, the integration layout
-- ('R': the delivery-monitoring service over SOAP), the service's address and
-- credentials, the anomaly code of a cancellation, the trip temperatures and
-- the monitoring kind sent with each trip.
ALTER TABLE vorna_ven.parametros
  ADD COLUMN IF NOT EXISTS utiliza_monitoramento_viagem numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS layout_integracao            varchar(1),
  ADD COLUMN IF NOT EXISTS web_service_url              varchar(500),
  ADD COLUMN IF NOT EXISTS web_service_host             varchar(200),
  ADD COLUMN IF NOT EXISTS web_service_usuario          varchar(100),
  ADD COLUMN IF NOT EXISTS web_service_senha            varchar(100),
  ADD COLUMN IF NOT EXISTS codigo_cancelamento          varchar(20),
  ADD COLUMN IF NOT EXISTS temperatura_minima           numeric(5),
  ADD COLUMN IF NOT EXISTS temperatura_maxima           numeric(5),
  ADD COLUMN IF NOT EXISTS tipo_monitoramento           varchar(20),
  ADD COLUMN IF NOT EXISTS caminho_exportacao_xml       varchar(500);
