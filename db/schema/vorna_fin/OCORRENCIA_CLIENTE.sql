-- Occurrences of a client: notes of the credit bureaus' and the taxpayer
-- registry's consultations (the registry's answers kept as text in ARQUIVO)
-- and of other sources, with a follow-up date, an attached file (its bytes
-- in ARQUIVO_OCORRENCIA; ARQUIVO holds a copy only when the file is text) and
-- the SCPC Boa Vista reason (0 when none). The history notes that a file
-- changed, never its contents.
CREATE TABLE vorna_fin.ocorrencia_cliente (
  sequencial_ocorrencia_cliente numeric(10)  PRIMARY KEY,
  codigo_cliente                numeric(10)  NOT NULL REFERENCES vorna_fin.cliente,
  data                          timestamp(0),
  tipo_consulta                 varchar(1),
  tipo_ocorrencia               numeric(2),
  historico                     varchar(1024),
  data_agenda                   timestamp(0),
  data_criacao                  timestamp(0) DEFAULT vorna.data_servidor(),
  usuario                       varchar(30)  DEFAULT upper(session_user),
  nome_arquivo                  varchar(100),
  arquivo                       text,
  arquivo_ocorrencia            bytea,
  bv_motivo_ocorrencia          numeric(3)   DEFAULT 0
);
CREATE INDEX ocorrencia_cliente_cliente ON vorna_fin.ocorrencia_cliente (codigo_cliente, data);
CREATE TRIGGER ocorrencia_cliente_parametro_log AFTER INSERT OR UPDATE OR DELETE ON vorna_fin.ocorrencia_cliente
  FOR EACH ROW EXECUTE FUNCTION vorna.registra_parametro_log('sequencial_ocorrencia_cliente', 'codigo_cliente',
                                                              'arquivo', 'arquivo_ocorrencia');

-- The reasons of an SCPC Boa Vista occurrence.
CREATE TABLE vorna_fin.motivo_ocorrencia_scpc_bv (
  codigo_motivo_ocorrencia    numeric(3)   PRIMARY KEY,
  descricao_motivo_ocorrencia varchar(100) NOT NULL
);

-- Supplier-specific information about a client: typed values, a type with
-- RESTRICAO_VALOR = 1 taking only its listed values.
CREATE TABLE vorna_fin.tipo_informacao (
  id_tipo_informacao numeric(10)  PRIMARY KEY,
  descricao          varchar(100) NOT NULL,
  restricao_valor    numeric(1)   DEFAULT 0
);
CREATE TABLE vorna_fin.tipo_informacao_valor (
  id_tipo_informacao numeric(10)  NOT NULL REFERENCES vorna_fin.tipo_informacao,
  valor              varchar(100) NOT NULL,
  descricao          varchar(100),
  PRIMARY KEY (id_tipo_informacao, valor)
);
CREATE TABLE vorna_fin.cliente_fornecedor (
  id_cliente_fornecedor numeric(10)  PRIMARY KEY,
  codigo_cliente        numeric(10)  NOT NULL REFERENCES vorna_fin.cliente,
  codigo_fornecedor     numeric(10)  NOT NULL,
  id_tipo_informacao    numeric(10)  NOT NULL REFERENCES vorna_fin.tipo_informacao,
  valor                 varchar(100)
);
CREATE INDEX cliente_fornecedor_cliente ON vorna_fin.cliente_fornecedor (codigo_cliente, codigo_fornecedor);
CREATE TRIGGER cliente_fornecedor_parametro_log AFTER INSERT OR UPDATE OR DELETE ON vorna_fin.cliente_fornecedor
  FOR EACH ROW EXECUTE FUNCTION vorna.registra_parametro_log('id_cliente_fornecedor', 'codigo_cliente');
