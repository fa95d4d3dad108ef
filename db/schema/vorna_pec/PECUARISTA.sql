-- Cattle producers and livestock advisors: kinds of an entity, one row each
-- per entity.
CREATE TABLE vorna_pec.pecuarista (
  id_pecuarista            numeric(10) PRIMARY KEY,
  id_entidade              numeric(10) NOT NULL,
  cpf_cnpj                 varchar(30),
  -- A agricultural firm, C cooperative, F natural person, J firm in general
  tipo_pessoa              varchar(1),
  -- a CNPJ of the producer (counter-notes, access keys of incoming animals)
  cnpj                     varchar(30),
  possui_cnpj              numeric(1) DEFAULT 0,
  utiliza_cnpj_sefaz       numeric(1) DEFAULT 0,
  previdencia_contribuicao varchar(1) DEFAULT '1',
  destaca_funrural         numeric(1) DEFAULT 0,
  -- R on the revenue of sales, F on the payroll
  incidencia_funrural      varchar(1) DEFAULT 'R',
  aliquota_funrural        numeric(5,2) DEFAULT 0,
  nr_lote_inicial          numeric(10) DEFAULT 0,
  nr_lote_final            numeric(10) DEFAULT 0
);
CREATE UNIQUE INDEX pecuarista_entidade_unica ON vorna_pec.pecuarista (id_entidade);
CREATE TRIGGER pecuarista_parametro_log AFTER INSERT OR UPDATE OR DELETE ON vorna_pec.pecuarista
  FOR EACH ROW EXECUTE FUNCTION vorna.registra_parametro_log('id_pecuarista', 'id_entidade');

CREATE TABLE vorna_pec.tipo_comissao (
  id_tipo_comissao numeric(10) PRIMARY KEY,
  descricao        varchar(100) NOT NULL
);

CREATE TABLE vorna_pec.assessor_pecuario (
  id_assessor_pecuario        numeric(10) PRIMARY KEY,
  id_entidade                 numeric(10) NOT NULL,
  id_tipo_comissao            numeric(10) REFERENCES vorna_pec.tipo_comissao,
  id_tipo_fechamento_comissao numeric(10) REFERENCES vorna_fin.tipo_fechamento_comissao
);
CREATE UNIQUE INDEX assessor_pecuario_entidade_unica ON vorna_pec.assessor_pecuario (id_entidade);
CREATE TRIGGER assessor_pecuario_parametro_log AFTER INSERT OR UPDATE OR DELETE ON vorna_pec.assessor_pecuario
  FOR EACH ROW EXECUTE FUNCTION vorna.registra_parametro_log('id_assessor_pecuario', 'id_entidade');

-- Signature cards of a producer; the current one has no end of validity.
CREATE TABLE vorna_pec.pecuarista_assinatura (
  id_pecuarista_assinatura   numeric(10) PRIMARY KEY,
  id_pecuarista              numeric(10) NOT NULL REFERENCES vorna_pec.pecuarista,
  usuario                    varchar(30),
  data_inclusao              timestamp(0),
  data_vigencia              date,
  cartao_assinatura_nome     varchar(255),
  cartao_assinatura_arquivo  bytea
);
CREATE INDEX pecuarista_assinatura_pecuarista ON vorna_pec.pecuarista_assinatura (id_pecuarista);

-- Documents of a producer exchanged with the livestock geo-monitoring
-- service. One that was sent (ID_INTEGRACAO not 0) is only marked deleted.
CREATE TABLE vorna_pec.pecuarista_documentos (
  id_pecuarista_documentos numeric(10) PRIMARY KEY,
  id_pecuarista            numeric(10) NOT NULL REFERENCES vorna_pec.pecuarista,
  descricao                varchar(200),
  tipo                     numeric(3),
  data_validade            date,
  resultado                varchar(2),
  data_emissao_certidao    date,
  excluido                 numeric(1) DEFAULT 0 NOT NULL,
  nome_arquivo             varchar(255),
  arquivo                  bytea,
  id_integracao            numeric(15) DEFAULT 0,
  url_retorno_niceplanet   varchar(1000)
);
CREATE INDEX pecuarista_documentos_pecuarista ON vorna_pec.pecuarista_documentos (id_pecuarista);

-- Processes that suspend the producer's contribution.
CREATE TABLE vorna_pec.pecuarista_processo_judicial (
  id_pecuarista_proc_judicial numeric(10) PRIMARY KEY,
  id_pecuarista               numeric(10) NOT NULL REFERENCES vorna_pec.pecuarista,
  id_reinf_processo           numeric(10) NOT NULL REFERENCES vorna_fis.reinf_processo
);
CREATE INDEX pecuarista_processo_pecuarista ON vorna_pec.pecuarista_processo_judicial (id_pecuarista);

-- Each producer keeps a range of slaughter-batch numbers typed by hand.
ALTER TABLE vorna.config_vorna ADD COLUMN IF NOT EXISTS lotes_abate_manual_reservados numeric(1) DEFAULT 0;

-- the producer's id at the livestock geo-monitoring service (NULL: not sent)
ALTER TABLE vorna_pec.pecuarista ADD COLUMN IF NOT EXISTS id_integracao numeric(15);
