-- The collection kinds a client may be billed with; PADRAO = 1 marks the
-- client's default kind. A kind with PERMITE_PADRAO = 0 is nobody's default.
ALTER TABLE vorna_fin.especie_cobranca ADD COLUMN IF NOT EXISTS permite_padrao numeric(1);
CREATE TABLE vorna_fin.especie_cobranca_cliente (
  id_especie_cobranca_cliente numeric(10) PRIMARY KEY,
  codigo_cliente              numeric(10) NOT NULL REFERENCES vorna_fin.cliente,
  id_especie_cobranca         numeric(6)  NOT NULL REFERENCES vorna_fin.especie_cobranca,
  padrao                      numeric(1)  NOT NULL DEFAULT 0
);
CREATE INDEX especie_cobranca_cliente_cliente ON vorna_fin.especie_cobranca_cliente (codigo_cliente);
CREATE TRIGGER especie_cobranca_cliente_parametro_log
  AFTER INSERT OR UPDATE OR DELETE ON vorna_fin.especie_cobranca_cliente
  FOR EACH ROW EXECUTE FUNCTION vorna.registra_parametro_log('id_especie_cobranca_cliente', 'codigo_cliente');
