-- Clients: the client kind of an entity, with the entity's data copied in;
-- a title may be payable to a client instead of a supplier.
CREATE TABLE IF NOT EXISTS vorna_fin.cliente (
  codigo_cliente     numeric(10)  PRIMARY KEY,
  id_entidade        numeric(10),
  tipo_pessoa        varchar(1),
  cgc                varchar(30),
  inscricao_estadual varchar(20),
  razao_social       varchar(100) NOT NULL,
  nome_fantazia      varchar(100),
  cep                varchar(9),
  endereco           varchar(100),
  numero             varchar(10),
  bairro             varchar(60),
  cidade             varchar(60),
  uf                 varchar(2),
  caixa_postal       varchar(20),
  e_mail             varchar(200),
  fone               varchar(20),
  fax                varchar(20),
  codigo_cidade      numeric(10),
  origem             varchar(1)   DEFAULT 'C',
  data_cadastro      timestamp(0)
);
CREATE INDEX cliente_entidade ON vorna_fin.cliente (id_entidade);
CREATE INDEX cliente_endereco ON vorna_fin.cliente (cep, endereco, numero);
CREATE TRIGGER cliente_parametro_log AFTER INSERT OR UPDATE OR DELETE ON vorna_fin.cliente
  FOR EACH ROW EXECUTE FUNCTION vorna.registra_parametro_log('codigo_cliente', 'id_entidade');
