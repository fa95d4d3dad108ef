-- Bank accounts of an entity, and the payee entity each one pays (the
-- supplier itself unless BENEFICIARIO_TERCEIRO is 1). Payments go where these
-- rows say: every change is logged with its old and new values.
CREATE TABLE IF NOT EXISTS vorna_fin.conta_corrente_entidade (
  id_conta_corrente_entidade numeric(12) PRIMARY KEY,
  id_entidade                numeric(10) NOT NULL,
  id_entidade_favorecido     numeric(10),
  cnpj_cpf_favorecido        varchar(20),
  tipo_pessoa_favorecido     varchar(1),
  codigo_banco               numeric(5),
  agencia                    varchar(10),
  digito_agencia             varchar(2),
  conta                      varchar(20),
  digito_conta               varchar(2),
  ativa                      numeric(1) DEFAULT 1,
  tipo_conta                 numeric(1) DEFAULT 1,
  nome                       varchar(100),
  beneficiario_terceiro      numeric(1) DEFAULT 0
);
CREATE INDEX IF NOT EXISTS conta_corrente_entidade_entidade ON vorna_fin.conta_corrente_entidade (id_entidade);
CREATE TRIGGER conta_corrente_entidade_parametro_log AFTER INSERT OR UPDATE OR DELETE
  ON vorna_fin.conta_corrente_entidade
  FOR EACH ROW EXECUTE FUNCTION vorna.registra_parametro_log('id_conta_corrente_entidade', 'id_entidade');
