-- Personal ('P') and commercial ('C') references of a staff row; a vehicle
-- owner's third party row needs one of each.
CREATE TABLE vorna_rh.funcionario_referencia (
  id_funcionario_referencia numeric(10)  PRIMARY KEY,
  codigo_funcionario        numeric(10)  NOT NULL REFERENCES vorna_rh.funcionario ON DELETE CASCADE,
  referencia                char(1)      NOT NULL DEFAULT 'P' CHECK (referencia IN ('P', 'C')),
  nome                      varchar(100),
  fone1                     varchar(20),
  fone2                     varchar(20),
  observacao                varchar(2000)
);
CREATE INDEX funcionario_referencia_funcionario ON vorna_rh.funcionario_referencia (codigo_funcionario);
CREATE TRIGGER funcionario_referencia_parametro_log AFTER INSERT OR UPDATE OR DELETE ON vorna_rh.funcionario_referencia
  FOR EACH ROW EXECUTE FUNCTION vorna_rh.registra_log_funcionario('id_funcionario_referencia', 'codigo_funcionario');

