-- The price tables a client may buy from; PADRAO = 1 marks its default one
-- (one at most, checked by the client screen).
CREATE TABLE vorna_fin.cliente_tabela_preco (
  id_cliente_tabela_preco numeric(10) PRIMARY KEY,
  codigo_cliente          numeric(10) NOT NULL REFERENCES vorna_fin.cliente ON DELETE CASCADE,
  sequencial_tabela_preco numeric(10) NOT NULL,
  padrao                  numeric(1)  NOT NULL DEFAULT 0
);
CREATE INDEX cliente_tabela_preco_cliente ON vorna_fin.cliente_tabela_preco (codigo_cliente);
CREATE TRIGGER cliente_tabela_preco_parametro_log
  AFTER INSERT OR UPDATE OR DELETE ON vorna_fin.cliente_tabela_preco
  FOR EACH ROW EXECUTE FUNCTION vorna.registra_parametro_log('id_cliente_tabela_preco', 'codigo_cliente');
