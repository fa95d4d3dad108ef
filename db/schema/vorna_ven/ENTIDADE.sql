-- Entity master record: one firm ('J'), person ('F') or foreign party ('E')
-- with its document numbers, address and contact fields. Every kind of the
-- entity (client, supplier, employee, carrier...) refers to it by
-- ID_ENTIDADE. CPF_CNPJ is text: a masked CNPJ (also the alphanumeric one),
-- a CPF or a foreign document number.
CREATE TABLE vorna_ven.entidade (
  id_entidade                  numeric(10)   PRIMARY KEY,
  codigo_entidade              numeric(10)   NOT NULL,
  tipo_entidade                varchar(1)    NOT NULL DEFAULT 'J' CHECK (tipo_entidade IN ('J', 'F', 'E')),
  cpf_cnpj                     varchar(30),
  documento_temporario         numeric(1)    DEFAULT 0,
  numero_rg                    varchar(20),
  nome                         varchar(100)  NOT NULL,
  fantasia                     varchar(100),
  endereco                     varchar(100),
  numero                       varchar(10),
  complemento_endereco         varchar(60),
  bairro                       varchar(60),
  cidade                       varchar(60),
  uf                           varchar(2),
  cep                          varchar(9),
  id_pais                      numeric(10),
  e_mail                       varchar(200),
  caixa_postal                 varchar(20),
  fone                         varchar(20),
  fax                          varchar(20),
  celular                      varchar(20),
  rg_inscricao                 varchar(20),
  inscricao_municipal          varchar(20),
  observacao                   varchar(4000),
  codigo_antigo                varchar(30),
  contato                      varchar(150),
  codigo_cnae                  varchar(10),
  simples_nacional             numeric(1)    DEFAULT 0,
  data_nascimento              date,
  nao_contribuinte_icms        numeric(1)    DEFAULT 0,
  parte_relacionada            numeric(1)    DEFAULT 0,
  regime_especial              numeric(1)    DEFAULT 0,
  data_cadastro                date,
  usuario                      varchar(30),
  ativa                        numeric(1)    NOT NULL DEFAULT 1,
  aprovacao                    varchar(1),
  id_setup_tipo_cadastro       numeric(10),
  data_validade                date,
  ierg                         varchar(20),
  comissao                     numeric(7,2),
  senha_email_remetente        varchar(100),
  data_bloqueio_desbloqueio    timestamp(0),
  usuario_bloqueio_desbloqueio varchar(30),
  -- every entity but a foreign party named without a number carries one
  CONSTRAINT ven0580_0009 CHECK (cpf_cnpj IS NOT NULL)
);
CREATE UNIQUE INDEX entidade_codigo ON vorna_ven.entidade (codigo_entidade);
CREATE INDEX entidade_cpf_cnpj ON vorna_ven.entidade (cpf_cnpj);
CREATE INDEX entidade_nome ON vorna_ven.entidade (nome);

CREATE TRIGGER entidade_parametro_log AFTER INSERT OR UPDATE OR DELETE ON vorna_ven.entidade
  FOR EACH ROW EXECUTE FUNCTION vorna.registra_parametro_log('id_entidade', 'id_entidade');

-- The tables of the other schemas that refer to an entity (they load before
-- this one): an entity they use cannot be deleted.
ALTER TABLE vorna_rh.funcionario ADD COLUMN IF NOT EXISTS tipo varchar(2) DEFAULT 'PR';
ALTER TABLE vorna_rh.funcionario ADD COLUMN IF NOT EXISTS data_nascimento date;
ALTER TABLE vorna_rh.funcionario ADD COLUMN IF NOT EXISTS data_demissao date;
ALTER TABLE vorna_rh.funcionario ADD COLUMN IF NOT EXISTS situacao varchar(1);
ALTER TABLE vorna_rh.funcionario ADD COLUMN IF NOT EXISTS nome_mae varchar(100);
ALTER TABLE vorna_rh.funcionario ADD COLUMN IF NOT EXISTS numero_pis varchar(20);
ALTER TABLE vorna_rh.funcionario ADD COLUMN IF NOT EXISTS permite_incluir_agente numeric(1);
ALTER TABLE vorna_rh.funcionario ADD COLUMN IF NOT EXISTS permite_bloquear_entidade numeric(1);
ALTER TABLE vorna_rh.funcionario ADD COLUMN IF NOT EXISTS permite_desbloquear_entidade numeric(1);
ALTER TABLE vorna_rh.funcionario ADD COLUMN IF NOT EXISTS permite_efetivar_pre_cad_entid numeric(1);
ALTER TABLE vorna_rh.funcionario
  ADD CONSTRAINT funcionario_entidade FOREIGN KEY (id_entidade) REFERENCES vorna_ven.entidade;
ALTER TABLE vorna_fin.cliente
  ADD CONSTRAINT cliente_entidade FOREIGN KEY (id_entidade) REFERENCES vorna_ven.entidade;
ALTER TABLE vorna_fin.representante
  ADD CONSTRAINT representante_entidade FOREIGN KEY (id_entidade) REFERENCES vorna_ven.entidade;
ALTER TABLE vorna_mat.fornecedor ADD COLUMN IF NOT EXISTS id_entidade numeric(10);
ALTER TABLE vorna_mat.fornecedor
  ADD CONSTRAINT fornecedor_entidade FOREIGN KEY (id_entidade) REFERENCES vorna_ven.entidade;
ALTER TABLE vorna_fin.conta_corrente_entidade
  ADD CONSTRAINT conta_corrente_entidade_entidade FOREIGN KEY (id_entidade) REFERENCES vorna_ven.entidade;
ALTER TABLE vorna_pec.pecuarista
  ADD CONSTRAINT pecuarista_entidade FOREIGN KEY (id_entidade) REFERENCES vorna_ven.entidade;
ALTER TABLE vorna_pec.assessor_pecuario
  ADD CONSTRAINT assessor_pecuario_entidade FOREIGN KEY (id_entidade) REFERENCES vorna_ven.entidade;
ALTER TABLE vorna_coop.cooperado
  ADD CONSTRAINT cooperado_entidade FOREIGN KEY (id_entidade) REFERENCES vorna_ven.entidade;

-- The settings the entity screens read.
ALTER TABLE vorna.config_vorna ADD COLUMN IF NOT EXISTS codigo_pais_empresa numeric(5) DEFAULT 55;
ALTER TABLE vorna.config_vorna ADD COLUMN IF NOT EXISTS exterior_mascara_pessoa_jurid varchar(30);
ALTER TABLE vorna.config_vorna ADD COLUMN IF NOT EXISTS exterior_mascara_pessoa_fisica varchar(30);
ALTER TABLE vorna.config_vorna ADD COLUMN IF NOT EXISTS nomenclatura_registro_exterior varchar(30);
ALTER TABLE vorna.config_vorna ADD COLUMN IF NOT EXISTS exterior_nomenclatura_fisica varchar(30);
ALTER TABLE vorna.config_vorna ADD COLUMN IF NOT EXISTS utiliza_webservice_cep numeric(1) DEFAULT 0;
ALTER TABLE vorna.config_vorna ADD COLUMN IF NOT EXISTS utiliza_telemarketing numeric(1) DEFAULT 0;
ALTER TABLE vorna.config_vorna ADD COLUMN IF NOT EXISTS obrigatoriedade_telefone numeric(1) DEFAULT 0;
ALTER TABLE vorna.config_vorna ADD COLUMN IF NOT EXISTS entidade_inicio_valida_email date;
ALTER TABLE vorna.config_vorna ADD COLUMN IF NOT EXISTS mascara_cpf varchar(30);
ALTER TABLE vorna.config_vorna ADD COLUMN IF NOT EXISTS mascara_cnpj varchar(30);
ALTER TABLE vorna.config_vorna ADD COLUMN IF NOT EXISTS utiliza_controle_cnpj_temp numeric(1) DEFAULT 0;
ALTER TABLE vorna.config_vorna ADD COLUMN IF NOT EXISTS validar_inscricao_estadual numeric(1) DEFAULT 0;
ALTER TABLE vorna.config_vorna ADD COLUMN IF NOT EXISTS aprovacao_limite_credito numeric(1) DEFAULT 0;
ALTER TABLE vorna.config_vorna ADD COLUMN IF NOT EXISTS valida_ruc_registro_exterior numeric(1) DEFAULT 0;
ALTER TABLE vorna.config_vorna ADD COLUMN IF NOT EXISTS analise_credito_terceiros numeric(1) DEFAULT 0;
ALTER TABLE vorna.config_vorna ADD COLUMN IF NOT EXISTS validar_endereco_cliente numeric(1) DEFAULT 0;
ALTER TABLE vorna.config_vorna ADD COLUMN IF NOT EXISTS utiliza_folha_pagamento numeric(1) DEFAULT 0;
ALTER TABLE vorna.config_vorna ADD COLUMN IF NOT EXISTS validar_cnpj_cpf numeric(1);
