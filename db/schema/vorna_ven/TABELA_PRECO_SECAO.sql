-- Commercial sections, and the sections of a client, each with the price
-- table of the company it was given in.
ALTER TABLE vorna_ven.tabela_preco ADD COLUMN IF NOT EXISTS codigo_empresa numeric(4);
CREATE TABLE vorna_ven.secao_comercial (
  id_secao_comercial numeric(10)  PRIMARY KEY,
  descricao          varchar(100) NOT NULL
);
CREATE TABLE vorna_ven.secao_comercial_cliente (
  id_secao_comercial_cliente numeric(10) PRIMARY KEY,
  id_secao_comercial         numeric(10) NOT NULL REFERENCES vorna_ven.secao_comercial,
  codigo_cliente             numeric(10) NOT NULL,
  sequencial_tabela_preco    numeric(10) NOT NULL REFERENCES vorna_ven.tabela_preco
);
CREATE INDEX secao_comercial_cliente_cliente ON vorna_ven.secao_comercial_cliente (codigo_cliente);
CREATE TRIGGER secao_comercial_cliente_parametro_log AFTER INSERT OR UPDATE OR DELETE ON vorna_ven.secao_comercial_cliente
  FOR EACH ROW EXECUTE FUNCTION vorna.registra_parametro_log('id_secao_comercial_cliente', 'codigo_cliente');
