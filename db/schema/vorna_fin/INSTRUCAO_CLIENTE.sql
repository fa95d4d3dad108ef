-- The standing collection instructions of a client's titles, with a free
-- complement; an instruction whose TIPO_COMPLEMENTO is 'V' takes none typed.
CREATE TABLE vorna_fin.instrucao_cliente (
  id_instrucao_cliente      numeric(10) PRIMARY KEY,
  codigo_cliente            numeric(10) NOT NULL REFERENCES vorna_fin.cliente,
  codigo_instrucao_cobranca numeric(6)  NOT NULL,
  complemento               varchar(100)
);
CREATE INDEX instrucao_cliente_cliente ON vorna_fin.instrucao_cliente (codigo_cliente);
CREATE TRIGGER instrucao_cliente_parametro_log AFTER INSERT OR UPDATE OR DELETE ON vorna_fin.instrucao_cliente
  FOR EACH ROW EXECUTE FUNCTION vorna.registra_parametro_log('id_instrucao_cliente', 'codigo_cliente');
