-- The agricultural register's rural properties (a client's farms: areas,
-- productivity, agronomist, tenure, land registry office) and the collection
-- posts their harvest is delivered to. The livestock register keeps its own
-- properties in vorna_pec.propriedade_rural.
CREATE TABLE vorna_agr.posto_coleta (
  id_posto_coleta     numeric(10)  PRIMARY KEY,
  codigo_posto_coleta numeric(10)  NOT NULL UNIQUE,
  nome                varchar(100) NOT NULL
);
CREATE TABLE vorna_agr.propriedade_rural (
  id_propriedade_rural        numeric(10)   PRIMARY KEY,
  codigo_propriedade_rural    numeric(10),
  id_entidade                 numeric(10)   NOT NULL,
  nome                        varchar(100),
  cidade                      varchar(60),
  fone                        varchar(20),
  endereco                    varchar(100),
  uf                          varchar(2),
  cep                         varchar(9),
  complemento                 varchar(100),
  celular                     varchar(20),
  inscricao_estadual          varchar(20),
  cartorio                    varchar(100),
  cidade_cartorio             varchar(60),
  uf_cartorio                 varchar(2),
  fone_cartorio               varchar(20),
  area_total                  numeric(15,4),
  unidade_area                varchar(6),
  area_propria                numeric(15,4),
  area_arrendada              numeric(15,4) DEFAULT 0,
  produtos_usados             varchar(500),
  coordenada_geo_referenciada varchar(100),
  produtividade               numeric(15,4),
  unidade_produtividade       varchar(6),
  agronomo                    varchar(100),
  fone_agronomo               varchar(20),
  celular_agronomo            varchar(20),
  contato_agronomo            varchar(100),
  plantio_direto              numeric(1)    DEFAULT 0 CHECK (plantio_direto IN (0, 1)),
  nivel_tecnologico           varchar(60),
  agricultura_precisao        varchar(100),
  possui_agricultura_precisao numeric(1)    DEFAULT 0 CHECK (possui_agricultura_precisao IN (0, 1)),
  responsavel_tecnico         varchar(100),
  fone_responsavel_tecnico    varchar(20),
  administrador               varchar(100),
  fone_administrador          varchar(20),
  comprador                   varchar(100),
  fone_comprador              varchar(20),
  nome_grupo                  varchar(100),
  tipo_posse                  varchar(1)    DEFAULT 'P' CHECK (tipo_posse IN ('P', 'A')),
  id_posto_coleta             numeric(10)   REFERENCES vorna_agr.posto_coleta
);
CREATE INDEX propriedade_rural_agr_entidade ON vorna_agr.propriedade_rural (id_entidade);
