-- Sales settings of each company: the beef-traceability service (SafeTrace):
-- whether the company sends, the service's address and credentials (passed
-- to its sending library), the recipient of failure notices (also each
-- order's return address) and the automatic text of that notice.
CREATE TABLE IF NOT EXISTS vorna_ven.parametros (
  codigo_empresa            numeric(4)   PRIMARY KEY,
  integra_safe_trace        numeric(1)   DEFAULT 0,
  url_safe_trace            varchar(500),
  host_safe_trace           varchar(200),
  usuario_safe_trace        varchar(100),
  senha_safe_trace          varchar(100),
  destinatario_safe_trace   varchar(500),
  id_auto_texto_safe_trace  numeric(10)
);
