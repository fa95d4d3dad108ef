-- Sales settings of each company: the beef-traceability service (SafeTrace):
-- whether the company sends, the service's address and credentials (passed
-- to its sending library), the recipient of failure notices (also each
-- order's return address) and the automatic text of that notice; and what
-- the slips read: the least amount of a slip, an extra fee, and whether the
-- instructions' rebate is printed.
CREATE TABLE IF NOT EXISTS vorna_ven.parametros (
  codigo_empresa             numeric(4)   PRIMARY KEY,
  integra_safe_trace         numeric(1)   DEFAULT 0,
  url_safe_trace             varchar(500),
  host_safe_trace            varchar(200),
  usuario_safe_trace         varchar(100),
  senha_safe_trace           varchar(100),
  destinatario_safe_trace    varchar(500),
  id_auto_texto_safe_trace   numeric(10),
  valor_minimo_boleto        numeric(15,2) DEFAULT 0,
  taxa_adicional             numeric(15,2) DEFAULT 0,
  desconto_abatimento_boleto numeric(1) DEFAULT 0
);
