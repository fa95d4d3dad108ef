-- The documents a registration type asks of a client for its credit
-- analysis, each with the days it has to hand it in; and the client's
-- documents, due and delivered (the delivery's moment and user).
CREATE TABLE vorna_fin.tipo_cadastro_documento (
  id_tipo_cadastro_documento numeric(10)  PRIMARY KEY,
  id_tipo_cadastro           numeric(10)  NOT NULL REFERENCES vorna_fin.tipo_cadastro,
  descricao                  varchar(100) NOT NULL,
  prazo_entrega              numeric(5)   DEFAULT 0
);
CREATE TABLE vorna_fin.cliente_documentos (
  id_cliente_documento       numeric(10)  PRIMARY KEY,
  codigo_cliente             numeric(10)  NOT NULL REFERENCES vorna_fin.cliente,
  id_tipo_cadastro_documento numeric(10)  NOT NULL REFERENCES vorna_fin.tipo_cadastro_documento,
  data_vencimento            timestamp(0),
  data_entrega               timestamp(0),
  usuario                    varchar(30)
);
CREATE INDEX cliente_documentos_cliente ON vorna_fin.cliente_documentos (codigo_cliente);
CREATE TRIGGER cliente_documentos_parametro_log AFTER INSERT OR UPDATE OR DELETE ON vorna_fin.cliente_documentos
  FOR EACH ROW EXECUTE FUNCTION vorna.registra_parametro_log('id_cliente_documento', 'codigo_cliente');
