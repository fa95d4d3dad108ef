-- The cost objects an employee may use: the link rows get a key of their
-- own, and the cost objects a classification whose dotted parts give their
-- level in the tree.
ALTER TABLE vorna_ger.objeto_custo ADD COLUMN IF NOT EXISTS classificacao varchar(30);
ALTER TABLE vorna_ger.objeto_custo_funcionario
  ADD COLUMN IF NOT EXISTS sequencial_objeto_funcionario numeric(10) DEFAULT nextval('vorna_ger.sq_objeto_funcionario');
CREATE INDEX IF NOT EXISTS objeto_custo_funcionario_funcionario
  ON vorna_ger.objeto_custo_funcionario (codigo_funcionario, codigo_objeto_custo);
CREATE TRIGGER objeto_custo_funcionario_parametro_log AFTER INSERT OR UPDATE OR DELETE
  ON vorna_ger.objeto_custo_funcionario
  FOR EACH ROW EXECUTE FUNCTION vorna_rh.registra_log_funcionario('sequencial_objeto_funcionario', 'codigo_funcionario');
-- The employee's grid lists the active cost objects in the tree's order.
CREATE INDEX IF NOT EXISTS objeto_custo_ativo_classificacao
  ON vorna_ger.objeto_custo (classificacao, codigo_objeto_custo) WHERE ativo = 1;
