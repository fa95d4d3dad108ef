-- The delivery places of a client.
CREATE TABLE vorna_fin.local_entrega (
  sequencial_local_entrega numeric(10)  PRIMARY KEY,
  codigo_cliente           numeric(10)  NOT NULL REFERENCES vorna_fin.cliente,
  codigo_local             varchar(10),
  codigo_cidade            numeric(10),
  uf                       varchar(2),
  endereco                 varchar(100),
  numero                   varchar(20),
  bairro                   varchar(60),
  cidade                   varchar(60),
  cep                      varchar(9),
  telefone                 varchar(20),
  cnpj_cobranca            varchar(30),
  inscricao_estadual       varchar(20),
  numero_matricula         varchar(20),
  itinerario               varchar(400),
  razao_social             varchar(100),
  latitude                 varchar(20),
  longitude                varchar(20),
  ponto_referencia         varchar(100)
);
CREATE INDEX local_entrega_cliente ON vorna_fin.local_entrega (codigo_cliente);
CREATE TRIGGER local_entrega_parametro_log AFTER INSERT OR UPDATE OR DELETE ON vorna_fin.local_entrega
  FOR EACH ROW EXECUTE FUNCTION vorna.registra_parametro_log('sequencial_local_entrega', 'codigo_cliente');
