-- Sales quotas (QT sold quantity, any other sold value) and the agents held to them.
CREATE TABLE vorna_ven.cota_venda (
  id_cota_venda numeric(10) PRIMARY KEY,
  codigo_cota   varchar(10) NOT NULL,
  descricao     varchar(100),
  especie       varchar(2),
  volume_geral  numeric(1) DEFAULT 0
);
CREATE TABLE vorna_ven.cota_venda_representante (
  id_cota_venda_representante numeric(10) PRIMARY KEY,
  codigo_representante        numeric(10) NOT NULL,
  id_cota_venda               numeric(10) NOT NULL REFERENCES vorna_ven.cota_venda
);
-- Each addition and deletion of an agent's list is kept in the change log under the agent's entity.
CREATE TRIGGER cota_venda_representante_parametro_log AFTER INSERT OR UPDATE OR DELETE ON vorna_ven.cota_venda_representante
  FOR EACH ROW EXECUTE FUNCTION vorna.registra_parametro_log('id_cota_venda_representante', 'codigo_representante');
