-- A client's ledger account in one company.
CREATE TABLE vorna_fis.parametro_cliente (
  id_parametro_cliente  numeric(10) PRIMARY KEY,
  codigo_cliente        numeric(10) NOT NULL,
  codigo_empresa        numeric(4),
  codigo_conta_contabil numeric(10)
);
CREATE INDEX parametro_cliente_cliente ON vorna_fis.parametro_cliente (codigo_cliente, codigo_empresa);
CREATE TRIGGER parametro_cliente_parametro_log AFTER INSERT OR UPDATE OR DELETE ON vorna_fis.parametro_cliente
  FOR EACH ROW EXECUTE FUNCTION vorna.registra_parametro_log('id_parametro_cliente', 'codigo_cliente');
