-- The beef-traceability documents (SafeTrace): one row per load manifest
-- ('E' sent, 'P' pending after a failure) and one per order, each with the
-- XML document sent. Clients subscribe the service one by one; a client group
-- shares the head office's CNPJ.
CREATE TABLE IF NOT EXISTS vorna_ven.safetrace (
  id_safetrace         numeric(12)   PRIMARY KEY,
  sequencial_romaneio  numeric(12)   NOT NULL,
  xml_remessa          text,
  data_geracao         timestamp(0),
  usuario_geracao      varchar(30),
  situacao             varchar(1),
  enviado_manual       numeric(1)    DEFAULT 0,
  data_envio           timestamp(0),
  usuario_envio        varchar(30)
);
CREATE INDEX IF NOT EXISTS safetrace_romaneio ON vorna_ven.safetrace (sequencial_romaneio);
CREATE TABLE IF NOT EXISTS vorna_ven.safetrace_pedido (
  id_safetrace_pedido  numeric(12)   PRIMARY KEY,
  sequencial_pedido    numeric(12)   NOT NULL,
  xml_remessa          text,
  data_geracao         timestamp(0),
  usuario_geracao      varchar(30),
  situacao             varchar(1),
  enviado_manual       numeric(1)    DEFAULT 0
);
CREATE INDEX IF NOT EXISTS safetrace_pedido_pedido ON vorna_ven.safetrace_pedido (sequencial_pedido);
ALTER TABLE vorna_fin.cliente ADD COLUMN IF NOT EXISTS ativo_safe_trace numeric(1) DEFAULT 0;
ALTER TABLE vorna_fin.cliente ADD COLUMN IF NOT EXISTS cgc_matriz varchar(30);
ALTER TABLE vorna_ven.pedido ADD COLUMN IF NOT EXISTS codigo_cliente numeric(10);
