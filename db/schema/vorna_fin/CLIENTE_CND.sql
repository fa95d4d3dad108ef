-- The client's debt-clearance certificates: number, protocol and validity.
CREATE TABLE vorna_fin.cliente_cnd (
  id_cliente_cnd numeric(10) PRIMARY KEY,
  codigo_cliente numeric(10) NOT NULL REFERENCES vorna_fin.cliente,
  numero         varchar(60) NOT NULL,
  protocolo      varchar(60) NOT NULL,
  data_validade  date        NOT NULL
);
CREATE INDEX cliente_cnd_cliente ON vorna_fin.cliente_cnd (codigo_cliente);
CREATE TRIGGER cliente_cnd_parametro_log AFTER INSERT OR UPDATE OR DELETE ON vorna_fin.cliente_cnd
  FOR EACH ROW EXECUTE FUNCTION vorna.registra_parametro_log('id_cliente_cnd', 'codigo_cliente');
