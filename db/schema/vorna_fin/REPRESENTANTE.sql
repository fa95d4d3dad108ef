-- Sales agents: the representative kind of an entity.
CREATE TABLE vorna_fin.representante (
  codigo_representante  numeric(10)  PRIMARY KEY,
  id_entidade           numeric(10),
  tipo_pessoa           varchar(1),
  cgc_cpf               varchar(30),
  inscricao_estadual_rg varchar(20),
  razao_social          varchar(100),
  nome_fantasia         varchar(100),
  cep                   varchar(9),
  endereco              varchar(100),
  numero                varchar(10),
  bairro                varchar(60),
  cidade                varchar(60),
  uf                    varchar(2),
  caixa_postal          varchar(20),
  e_mail                varchar(200),
  fone                  varchar(20),
  fax                   varchar(20),
  fone_celular          varchar(20)
);
CREATE TRIGGER representante_parametro_log AFTER INSERT OR UPDATE OR DELETE ON vorna_fin.representante
  FOR EACH ROW EXECUTE FUNCTION vorna.registra_parametro_log('codigo_representante', 'id_entidade');
