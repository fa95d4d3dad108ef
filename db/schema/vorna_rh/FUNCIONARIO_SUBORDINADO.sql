-- Hierarchy: CODIGO_FUNCIONARIO is the superior of CODIGO_SUBORDINADO;
-- APROVACAO_TITULO = 1 when he endorses and approves the subordinate's items.
-- The screens name a row by its SEQUENCIAL_SUBORDINADO and superior; a
-- subordinate appears once per superior.
CREATE TABLE vorna_rh.funcionario_subordinado (
  codigo_funcionario     numeric(10) NOT NULL,
  codigo_subordinado     numeric(10) NOT NULL,
  aprovacao_titulo       numeric(1) DEFAULT 0,
  sequencial_subordinado numeric(10) NOT NULL DEFAULT nextval('vorna_rh.sq_subordinado'),
  CONSTRAINT rh0487_0001 PRIMARY KEY (codigo_funcionario, codigo_subordinado)
);
CREATE UNIQUE INDEX funcionario_subordinado_sequencial ON vorna_rh.funcionario_subordinado (sequencial_subordinado);
-- its change log goes to the superior's entity (the function: FUNCIONARIO_CADASTRO.sql)
CREATE TRIGGER funcionario_subordinado_parametro_log AFTER INSERT OR UPDATE OR DELETE
  ON vorna_rh.funcionario_subordinado
  FOR EACH ROW EXECUTE FUNCTION vorna_rh.registra_log_funcionario('sequencial_subordinado', 'codigo_funcionario');
