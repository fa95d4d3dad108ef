-- A client's ledger account per sales-order category, in a company or (no
-- company) in the current one, with an optional accounting history; one row
-- per client, category and company.
CREATE TABLE vorna_ven.conta_categoria (
  sequencial_conta_categoria  numeric(12) PRIMARY KEY,
  sequencial_categoria_pedido numeric(10) NOT NULL REFERENCES vorna_ven.categoria_pedido,
  codigo_cliente              numeric(10) NOT NULL REFERENCES vorna_fin.cliente,
  codigo_conta_contabil       numeric(10) NOT NULL REFERENCES vorna_fis.conta_contabil,
  id_historico                numeric(10) REFERENCES vorna_fis.historico,
  codigo_empresa              numeric(4),
  CONSTRAINT ven1755_0007 UNIQUE NULLS NOT DISTINCT (codigo_cliente, sequencial_categoria_pedido, codigo_empresa)
);
CREATE TRIGGER conta_categoria_parametro_log AFTER INSERT OR UPDATE OR DELETE ON vorna_ven.conta_categoria
  FOR EACH ROW EXECUTE FUNCTION vorna.registra_parametro_log('sequencial_conta_categoria', 'codigo_cliente');
