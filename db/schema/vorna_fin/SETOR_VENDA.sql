-- Sales sectors, each grouping sales regions.
CREATE TABLE vorna_fin.setor_venda (
  sequencial_setor_venda numeric(10) PRIMARY KEY,
  nome                   varchar(100) NOT NULL
);
ALTER TABLE vorna_fin.regiao_venda ADD COLUMN IF NOT EXISTS nome varchar(100);
ALTER TABLE vorna_fin.regiao_venda ADD COLUMN IF NOT EXISTS sequencial_setor_venda numeric(10);

-- The sales regions an agent serves.
CREATE TABLE vorna_fin.regiao_representante (
  sequencial_regiao_representant numeric(10) PRIMARY KEY,
  codigo_representante           numeric(10) NOT NULL,
  sequencial_regiao_venda        numeric(10) NOT NULL
);
CREATE INDEX regiao_representante_repr ON vorna_fin.regiao_representante (codigo_representante);

-- The collection kinds an agent may sell with, each with a minimum order.
CREATE TABLE vorna_fin.especie_cobranca_repres (
  id_especie_cobranca_repres numeric(10) PRIMARY KEY,
  codigo_representante       numeric(10) NOT NULL,
  id_especie_cobranca        numeric(5) NOT NULL,
  pedido_minimo              numeric(15,2)
);
CREATE INDEX especie_cobranca_repres_repr ON vorna_fin.especie_cobranca_repres (codigo_representante);
-- Each addition and deletion of these agent's lists is kept in the change log under the agent's entity.
CREATE TRIGGER regiao_representante_parametro_log AFTER INSERT OR UPDATE OR DELETE ON vorna_fin.regiao_representante
  FOR EACH ROW EXECUTE FUNCTION vorna.registra_parametro_log('sequencial_regiao_representant', 'codigo_representante');
CREATE TRIGGER especie_cobranca_repres_parametro_log AFTER INSERT OR UPDATE OR DELETE ON vorna_fin.especie_cobranca_repres
  FOR EACH ROW EXECUTE FUNCTION vorna.registra_parametro_log('id_especie_cobranca_repres', 'codigo_representante');
