-- The employee row's photo (the file's content and its name, without folder)
-- and signature (a bitmap file's content).
ALTER TABLE vorna_rh.funcionario
  ADD COLUMN IF NOT EXISTS foto bytea,
  ADD COLUMN IF NOT EXISTS nome_arquivo_foto varchar(30),
  ADD COLUMN IF NOT EXISTS assinatura bytea;

-- Digital files of a person: ID_FUNCIONARIO holds the entity's CODIGO_ENTIDADE,
-- so every employee row of the entity shows the same files.
CREATE TABLE vorna_rh.funcionario_arquivo (
  id_funcionario_arquivo numeric(10)  PRIMARY KEY,
  id_funcionario         numeric(10)  NOT NULL,
  descricao              varchar(200) NOT NULL,
  arquivo                bytea,
  data_criacao           timestamp(0)
);
CREATE INDEX funcionario_arquivo_entidade ON vorna_rh.funcionario_arquivo (id_funcionario);
CREATE TRIGGER funcionario_arquivo_parametro_log AFTER INSERT OR UPDATE OR DELETE ON vorna_rh.funcionario_arquivo
  FOR EACH ROW EXECUTE FUNCTION vorna_rh.registra_log_funcionario('id_funcionario_arquivo', 'id_funcionario', 'entidade');
