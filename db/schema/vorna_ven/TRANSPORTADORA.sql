-- Carriers: the carrier kind of an entity.
CREATE TABLE vorna_ven.transportadora (
  sequencial_transportadora numeric(10)  PRIMARY KEY,
  id_entidade               numeric(10)  REFERENCES vorna_ven.entidade,
  razao_social              varchar(100),
  endereco                  varchar(100),
  numero                    varchar(10),
  bairro                    varchar(60),
  cidade                    varchar(60),
  cep                       varchar(9),
  uf                        varchar(2),
  cgc                       varchar(30),
  inscricao_estadual        varchar(20),
  telefone                  varchar(20),
  fax                       varchar(20)
);
CREATE TRIGGER transportadora_parametro_log AFTER INSERT OR UPDATE OR DELETE ON vorna_ven.transportadora
  FOR EACH ROW EXECUTE FUNCTION vorna.registra_parametro_log('sequencial_transportadora', 'id_entidade');
