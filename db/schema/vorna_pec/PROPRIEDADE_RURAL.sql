-- Rural properties of producers (the farms cattle are bought from): one
-- table for every subsystem that names them.
CREATE TABLE IF NOT EXISTS vorna_pec.propriedade_rural (
  id_propriedade_rural numeric(10) PRIMARY KEY
);
ALTER TABLE vorna_pec.propriedade_rural
  ADD COLUMN IF NOT EXISTS descricao varchar(100),
  ADD COLUMN IF NOT EXISTS codigo_fornecedor numeric(10),
  ADD COLUMN IF NOT EXISTS cep varchar(9),
  ADD COLUMN IF NOT EXISTS inscricao_estadual varchar(20);
-- the property at the livestock geo-monitoring service: its farm id and the
-- id of its producer link (NULL: not sent), its CAR and the owning entity
ALTER TABLE vorna_pec.propriedade_rural
  ADD COLUMN IF NOT EXISTS codigo_fazenda_integracao numeric(15),
  ADD COLUMN IF NOT EXISTS id_integracao_vinculo numeric(15),
  ADD COLUMN IF NOT EXISTS numero_car varchar(100),
  ADD COLUMN IF NOT EXISTS id_entidade numeric(10);
-- the property's record: general and complementary data (DESCRICAO is its
-- name, INSCRICAO_ESTADUAL its producer registration) and the
-- characterisation of its production system ("1" Sim, "0" Não)
ALTER TABLE vorna_pec.propriedade_rural
  ADD COLUMN IF NOT EXISTS endereco varchar(100),
  ADD COLUMN IF NOT EXISTS numero varchar(20),
  ADD COLUMN IF NOT EXISTS bairro varchar(60),
  ADD COLUMN IF NOT EXISTS cidade varchar(60),
  ADD COLUMN IF NOT EXISTS uf varchar(2),
  ADD COLUMN IF NOT EXISTS telefone varchar(30),
  ADD COLUMN IF NOT EXISTS roteiro text,
  ADD COLUMN IF NOT EXISTS observacao text,
  ADD COLUMN IF NOT EXISTS aliquota_funrural numeric(5,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS habilitado_ue varchar(1) DEFAULT '0',
  ADD COLUMN IF NOT EXISTS cnpj_propriedade varchar(20),
  ADD COLUMN IF NOT EXISTS caepf varchar(20),
  ADD COLUMN IF NOT EXISTS numero_adepara varchar(20),
  ADD COLUMN IF NOT EXISTS nirf varchar(20),
  ADD COLUMN IF NOT EXISTS incra varchar(30),
  ADD COLUMN IF NOT EXISTS area_propriedade numeric(12,4),
  -- C Criação, O Confinamento
  ADD COLUMN IF NOT EXISTS tipo_estabelecimento varchar(1),
  ADD COLUMN IF NOT EXISTS latitude varchar(30),
  ADD COLUMN IF NOT EXISTS longitude varchar(30),
  ADD COLUMN IF NOT EXISTS municipio_proximo varchar(60),
  ADD COLUMN IF NOT EXISTS acesso_propriedade text,
  ADD COLUMN IF NOT EXISTS classificacao_produtor varchar(30),
  ADD COLUMN IF NOT EXISTS numero_titulo varchar(30),
  ADD COLUMN IF NOT EXISTS numero_inscricao_fundepec varchar(30),
  ADD COLUMN IF NOT EXISTS ccir varchar(30),
  ADD COLUMN IF NOT EXISTS numero_matricula varchar(30),
  ADD COLUMN IF NOT EXISTS curral_apartacao varchar(1),
  ADD COLUMN IF NOT EXISTS embarcadouro varchar(1),
  ADD COLUMN IF NOT EXISTS conchos varchar(1),
  ADD COLUMN IF NOT EXISTS insumos varchar(1),
  ADD COLUMN IF NOT EXISTS silos varchar(1),
  ADD COLUMN IF NOT EXISTS maquinas_equipamento varchar(1),
  ADD COLUMN IF NOT EXISTS dejetos varchar(1),
  ADD COLUMN IF NOT EXISTS suinocultura varchar(1),
  ADD COLUMN IF NOT EXISTS brete_contentacao varchar(1),
  ADD COLUMN IF NOT EXISTS instalacao_confinamento varchar(1),
  ADD COLUMN IF NOT EXISTS balanca varchar(1),
  ADD COLUMN IF NOT EXISTS farmacia_veterinaria varchar(1),
  ADD COLUMN IF NOT EXISTS fabrica_racao varchar(1),
  ADD COLUMN IF NOT EXISTS escritorio varchar(1),
  ADD COLUMN IF NOT EXISTS coletores_lixo varchar(1),
  ADD COLUMN IF NOT EXISTS avicultura varchar(1),
  ADD COLUMN IF NOT EXISTS pecuaria_cria varchar(1),
  ADD COLUMN IF NOT EXISTS pecuaria_recria varchar(1),
  ADD COLUMN IF NOT EXISTS pecuaria_engorda varchar(1),
  ADD COLUMN IF NOT EXISTS pecuaria_leite varchar(1),
  -- I Intensivo, S Semi-intensivo, E Extensivo
  ADD COLUMN IF NOT EXISTS criacao_alimentacao varchar(1),
  ADD COLUMN IF NOT EXISTS tipos_aguada text,
  ADD COLUMN IF NOT EXISTS pastagem text,
  -- M Manual, E Mecânica, H Herbicida, O Outros
  ADD COLUMN IF NOT EXISTS tipos_rocada varchar(1),
  -- C Cremação, E Enterramento, O Outros
  ADD COLUMN IF NOT EXISTS destino_animal_morto varchar(1),
  ADD COLUMN IF NOT EXISTS destino_morto_outros text;

-- The distance of a property to each company of the group (km on paved and
-- on dirt road).
CREATE TABLE IF NOT EXISTS vorna_pec.propriedade_rural_distancia (
  id_propriedade_rural_distancia numeric(10) PRIMARY KEY,
  id_propriedade_rural           numeric(10) NOT NULL REFERENCES vorna_pec.propriedade_rural,
  codigo_empresa                 numeric(4),
  distancia_asfalto              numeric(10,2),
  distancia_terra                numeric(10,2)
);
CREATE INDEX IF NOT EXISTS propriedade_rural_distancia_prop ON vorna_pec.propriedade_rural_distancia (id_propriedade_rural);

-- Documents of a property for the livestock geo-monitoring service. One that
-- was sent (ID_INTEGRACAO above 0) is only marked deleted (EXCLUIDO 1).
CREATE TABLE IF NOT EXISTS vorna_pec.propriedade_rural_documentos (
  id_propriedade_rural_doctos numeric(10) PRIMARY KEY,
  id_propriedade_rural        numeric(10) NOT NULL REFERENCES vorna_pec.propriedade_rural,
  descricao                   varchar(200),
  tipo                        numeric(3),
  sub_tipo                    numeric(3),
  numero                      varchar(60),
  data_validade               date,
  arquivo                     bytea,
  nome_arquivo                varchar(255),
  url_retorno_niceplanet      varchar(1000),
  id_integracao               numeric(15) DEFAULT 0,
  excluido                    numeric(1) DEFAULT 0 NOT NULL
);
CREATE INDEX IF NOT EXISTS propriedade_rural_documentos_prop ON vorna_pec.propriedade_rural_documentos (id_propriedade_rural);

-- The installation's own name of the producer registration (outside Brazil).
ALTER TABLE vorna.config_vorna ADD COLUMN IF NOT EXISTS nomenclatura_insc_produtor varchar(30);
