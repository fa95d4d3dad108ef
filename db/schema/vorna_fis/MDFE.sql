-- Cargo manifests (MDF-e): company, model, number, key and situation (D in
-- entry, P processing at the middleware, A authorised, G denied, C cancelled,
-- E closed).
CREATE TABLE vorna_fis.mdfe (
  id_mdfe          numeric(12) PRIMARY KEY,
  codigo_empresa   numeric(4)  NOT NULL,
  modelo_documento varchar(2),
  numero_mdfe      numeric(9),
  serie            varchar(3),
  chave_acesso     varchar(44),
  situacao_mdfe    varchar(1)  NOT NULL DEFAULT 'D'
);
-- What the manifest carries when it is keyed in: issue data, the emitter as
-- it stood then, the cargo totals, the predominant product, the carrier's
-- RNTRC and the vehicles (1 the traction unit, 2 to 4 the trailers, each with
-- its owner when it is not the emitter's), and the TX2 text sent.
ALTER TABLE vorna_fis.mdfe
  ADD COLUMN IF NOT EXISTS tipo_ambiente                 numeric(1) DEFAULT 2,
  ADD COLUMN IF NOT EXISTS tipo_emitente                 numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS tipo_transportador            varchar(3),
  ADD COLUMN IF NOT EXISTS modalidade_transporte         numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS data_emissao                  timestamp(0),
  ADD COLUMN IF NOT EXISTS forma_emissao                 numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS processo_emissao              numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS processo_emissao_versao       varchar(20),
  ADD COLUMN IF NOT EXISTS uf_carregamento_inicial       varchar(2),
  ADD COLUMN IF NOT EXISTS uf_descarregamento_final      varchar(2),
  ADD COLUMN IF NOT EXISTS emitente_uf_codigo_ibge       numeric(2),
  ADD COLUMN IF NOT EXISTS emitente_cnpj                 varchar(14),
  ADD COLUMN IF NOT EXISTS emitente_ie                   varchar(20),
  ADD COLUMN IF NOT EXISTS emitente_nome                 varchar(100),
  ADD COLUMN IF NOT EXISTS emitente_fantasia             varchar(100),
  ADD COLUMN IF NOT EXISTS emitente_logradouro           varchar(100),
  ADD COLUMN IF NOT EXISTS emitente_numero               varchar(10),
  ADD COLUMN IF NOT EXISTS emitente_complemento          varchar(60),
  ADD COLUMN IF NOT EXISTS emitente_bairro               varchar(60),
  ADD COLUMN IF NOT EXISTS emitente_municipio_codigo     numeric(7),
  ADD COLUMN IF NOT EXISTS emitente_municipio            varchar(60),
  ADD COLUMN IF NOT EXISTS emitente_cep                  varchar(9),
  ADD COLUMN IF NOT EXISTS emitente_uf                   varchar(2),
  ADD COLUMN IF NOT EXISTS emitente_fone                 varchar(20),
  ADD COLUMN IF NOT EXISTS emitente_email                varchar(100),
  ADD COLUMN IF NOT EXISTS total_valor_mercadoria_transp numeric(15,2),
  ADD COLUMN IF NOT EXISTS total_unidade_medida_carga    varchar(2),
  ADD COLUMN IF NOT EXISTS total_peso_bruto_carga        numeric(15,4),
  ADD COLUMN IF NOT EXISTS informacao_fisco              varchar(2000),
  ADD COLUMN IF NOT EXISTS informacao_complementar       varchar(5000),
  ADD COLUMN IF NOT EXISTS tipo_carga                    numeric(2),
  ADD COLUMN IF NOT EXISTS produto_predominante          varchar(120),
  ADD COLUMN IF NOT EXISTS cean                          varchar(14),
  ADD COLUMN IF NOT EXISTS id_classificacao_fiscal       numeric(10),
  ADD COLUMN IF NOT EXISTS cep_inicial                   varchar(9),
  ADD COLUMN IF NOT EXISTS cep_final                     varchar(9),
  ADD COLUMN IF NOT EXISTS rntrc                         varchar(8),
  ADD COLUMN IF NOT EXISTS arquivo_tx2                   text;
DO $$
DECLARE
  n int;
BEGIN
  FOR n IN 1..4 LOOP
    EXECUTE format('ALTER TABLE vorna_fis.mdfe
      ADD COLUMN IF NOT EXISTS veiculo%1$s_codigo             varchar(10),
      ADD COLUMN IF NOT EXISTS veiculo%1$s_placa              varchar(7),
      ADD COLUMN IF NOT EXISTS veiculo%1$s_tara               numeric(6),
      ADD COLUMN IF NOT EXISTS veiculo%1$s_capacidade_kg      numeric(6),
      ADD COLUMN IF NOT EXISTS veiculo%1$s_capacidade_m3      numeric(3),
      ADD COLUMN IF NOT EXISTS veiculo%1$s_tipo_rodado        varchar(2),
      ADD COLUMN IF NOT EXISTS veiculo%1$s_tipo_carroceria    varchar(2),
      ADD COLUMN IF NOT EXISTS veiculo%1$s_uf                 varchar(2),
      ADD COLUMN IF NOT EXISTS veiculo%1$s_outro_proprietario numeric(1) DEFAULT 0,
      ADD COLUMN IF NOT EXISTS veiculo%1$s_proprietario_tipo  varchar(1),
      ADD COLUMN IF NOT EXISTS veiculo%1$s_proprietario_documento varchar(14),
      ADD COLUMN IF NOT EXISTS veiculo%1$s_proprietario_rntrc varchar(8),
      ADD COLUMN IF NOT EXISTS veiculo%1$s_proprietario_nome  varchar(100),
      ADD COLUMN IF NOT EXISTS veiculo%1$s_proprietario_ie    varchar(20),
      ADD COLUMN IF NOT EXISTS veiculo%1$s_proprietario_uf    varchar(2)', n);
  END LOOP;
END $$;
-- The manager's columns: the load manifest it carries, its closing ('F' the
-- manifests the manager takes), the contingency of its emission, the
-- transmission, authorisation, cancellation and closing with their users and
-- protocols, the batch it was last sent in (SQ_MDFE_NUMERO_LOTE), and the XML
-- documents the middleware returned.
ALTER TABLE vorna_fis.mdfe
  ADD COLUMN IF NOT EXISTS sequencial_romaneio           numeric(12),
  ADD COLUMN IF NOT EXISTS situacao_fechamento           varchar(1) DEFAULT 'F',
  ADD COLUMN IF NOT EXISTS contingencia_data             timestamp(0),
  ADD COLUMN IF NOT EXISTS contingencia_justificativa    varchar(256),
  ADD COLUMN IF NOT EXISTS usuario_criacao               varchar(30),
  ADD COLUMN IF NOT EXISTS usuario_transmissao           varchar(30),
  ADD COLUMN IF NOT EXISTS numero_lote                   numeric(15),
  ADD COLUMN IF NOT EXISTS data_autorizacao              timestamp(0),
  ADD COLUMN IF NOT EXISTS numero_protocolo              varchar(20),
  ADD COLUMN IF NOT EXISTS arquivo_mdfe                  text,
  ADD COLUMN IF NOT EXISTS xml_cancelamento              text,
  ADD COLUMN IF NOT EXISTS justificativa_cancelamento    varchar(255),
  ADD COLUMN IF NOT EXISTS numero_protocolo_cancelamento varchar(20),
  ADD COLUMN IF NOT EXISTS data_cancelamento             timestamp(0),
  ADD COLUMN IF NOT EXISTS usuario_cancelamento          varchar(30),
  ADD COLUMN IF NOT EXISTS data_encerramento             timestamp(0),
  ADD COLUMN IF NOT EXISTS numero_protocolo_encerramento varchar(20),
  ADD COLUMN IF NOT EXISTS usuario_encerramento          varchar(30);
CREATE INDEX IF NOT EXISTS mdfe_chave_acesso ON vorna_fis.mdfe (chave_acesso);
