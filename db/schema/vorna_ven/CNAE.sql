-- Economic activities; REVENDA = 1 marks a resale activity.
CREATE TABLE vorna_ven.cnae (
  id_cnae     numeric(10)  PRIMARY KEY,
  codigo_cnae varchar(20)  NOT NULL,
  descricao   varchar(400) NOT NULL,
  revenda     numeric(1)   NOT NULL DEFAULT 0
);
CREATE INDEX cnae_codigo ON vorna_ven.cnae (codigo_cnae);
-- The client's activities: they decide its final-consumer flag.
CREATE TABLE vorna_ven.cnae_cliente (
  id_cnae_cliente numeric(10) PRIMARY KEY,
  codigo_cliente  numeric(10) NOT NULL REFERENCES vorna_fin.cliente ON DELETE CASCADE,
  id_cnae         numeric(10) NOT NULL REFERENCES vorna_ven.cnae
);
CREATE INDEX cnae_cliente_cliente ON vorna_ven.cnae_cliente (codigo_cliente);
CREATE TRIGGER cnae_cliente_parametro_log
  AFTER INSERT OR UPDATE OR DELETE ON vorna_ven.cnae_cliente
  FOR EACH ROW EXECUTE FUNCTION vorna.registra_parametro_log('id_cnae_cliente', 'codigo_cliente');
