-- The contact persons of a client.
CREATE TABLE vorna_fin.cliente_contato (
  id_cliente_contato numeric(10)  PRIMARY KEY,
  codigo_cliente     numeric(10)  NOT NULL REFERENCES vorna_fin.cliente,
  nome               varchar(100) NOT NULL,
  telefone           varchar(30),
  e_mail             varchar(100),
  data_aniversario   date
);
CREATE INDEX cliente_contato_cliente ON vorna_fin.cliente_contato (codigo_cliente);
CREATE TRIGGER cliente_contato_parametro_log AFTER INSERT OR UPDATE OR DELETE ON vorna_fin.cliente_contato
  FOR EACH ROW EXECUTE FUNCTION vorna.registra_parametro_log('id_cliente_contato', 'codigo_cliente');
