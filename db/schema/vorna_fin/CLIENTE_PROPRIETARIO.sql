-- The owners (partners) of a client, with their share in percent.
CREATE TABLE vorna_fin.cliente_proprietario (
  id_cliente_proprietario numeric(10)  PRIMARY KEY,
  codigo_cliente          numeric(10)  NOT NULL REFERENCES vorna_fin.cliente,
  nome                    varchar(100),
  cpf                     varchar(14),
  percentual              numeric(7,2) DEFAULT 0,
  data_entrada            date
);
CREATE INDEX cliente_proprietario_cliente ON vorna_fin.cliente_proprietario (codigo_cliente);
CREATE INDEX cliente_proprietario_cpf ON vorna_fin.cliente_proprietario (cpf);
CREATE TRIGGER cliente_proprietario_parametro_log AFTER INSERT OR UPDATE OR DELETE ON vorna_fin.cliente_proprietario
  FOR EACH ROW EXECUTE FUNCTION vorna.registra_parametro_log('id_cliente_proprietario', 'codigo_cliente');
