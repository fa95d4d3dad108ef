ALTER TABLE vorna_ven.tabela_preco ADD COLUMN IF NOT EXISTS tipo_preco varchar(20);
ALTER TABLE vorna_ven.tabela_preco ADD COLUMN IF NOT EXISTS cancelado numeric(1) DEFAULT 0;
-- The price tables an agent sells by.
CREATE TABLE vorna_ven.tabela_preco_representante (
  id_tabela_preco_representante numeric(10) PRIMARY KEY,
  codigo_representante          numeric(10) NOT NULL,
  sequencial_tabela_preco       numeric(10) NOT NULL REFERENCES vorna_ven.tabela_preco
);
CREATE INDEX tabela_preco_representante_repr ON vorna_ven.tabela_preco_representante (codigo_representante);
-- The order categories an agent sells in.
CREATE TABLE vorna_ven.categoria_pedido_representante (
  id_categoria_pedido_represent numeric(10) PRIMARY KEY,
  codigo_representante          numeric(10) NOT NULL,
  sequencial_categoria_pedido   numeric(10) NOT NULL REFERENCES vorna_ven.categoria_pedido,
  "default"                     numeric(1) DEFAULT 0
);
CREATE INDEX categoria_pedido_representante_repr ON vorna_ven.categoria_pedido_representante (codigo_representante);
-- Each addition and deletion of these agent's lists is kept in the change log under the agent's entity.
CREATE TRIGGER categoria_pedido_representante_parametro_log AFTER INSERT OR UPDATE OR DELETE ON vorna_ven.categoria_pedido_representante
  FOR EACH ROW EXECUTE FUNCTION vorna.registra_parametro_log('id_categoria_pedido_represent', 'codigo_representante');
CREATE TRIGGER tabela_preco_representante_parametro_log AFTER INSERT OR UPDATE OR DELETE ON vorna_ven.tabela_preco_representante
  FOR EACH ROW EXECUTE FUNCTION vorna.registra_parametro_log('id_tabela_preco_representante', 'codigo_representante');
