-- The order categories a client may use; "default" = 1 marks a default one
-- (several may be).
CREATE TABLE vorna_ven.categoria_pedido_cliente (
  id_categoria_pedido_cliente numeric(10) PRIMARY KEY,
  codigo_cliente              numeric(10) NOT NULL REFERENCES vorna_fin.cliente ON DELETE CASCADE,
  sequencial_categoria_pedido numeric(10) NOT NULL,
  "default"                   numeric(1)  NOT NULL DEFAULT 0
);
CREATE INDEX categoria_pedido_cliente_cliente ON vorna_ven.categoria_pedido_cliente (codigo_cliente);
CREATE TRIGGER categoria_pedido_cliente_parametro_log
  AFTER INSERT OR UPDATE OR DELETE ON vorna_ven.categoria_pedido_cliente
  FOR EACH ROW EXECUTE FUNCTION vorna.registra_parametro_log('id_categoria_pedido_cliente', 'codigo_cliente');
