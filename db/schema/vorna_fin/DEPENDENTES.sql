-- The dependants (family members) of a client: sex 'M'/'F', kinship 1
-- child .. 8 other, INATIVO 1 for one no longer in force.
CREATE TABLE vorna_fin.dependentes (
  sequencial_dependentes numeric(10)  PRIMARY KEY,
  codigo_cliente         numeric(10)  NOT NULL REFERENCES vorna_fin.cliente,
  nome                   varchar(100) NOT NULL,
  data_nascimento        date,
  sexo                   varchar(1)   DEFAULT 'M',
  grau_parentesco        numeric(1)   DEFAULT 1,
  rg                     varchar(20),
  cpf                    varchar(14),
  inativo                numeric(1)   DEFAULT 0
);
CREATE INDEX dependentes_cliente ON vorna_fin.dependentes (codigo_cliente);
CREATE TRIGGER dependentes_parametro_log AFTER INSERT OR UPDATE OR DELETE ON vorna_fin.dependentes
  FOR EACH ROW EXECUTE FUNCTION vorna.registra_parametro_log('sequencial_dependentes', 'codigo_cliente');
