-- What the receivable title record's tabs keep besides the title: the
-- cooperative's observation rows (day, invoice, series, value), the
-- collection follow-up comments, the bordereaus and portfolios a title is
-- negotiated in, and the conversions whose items name origin titles.
CREATE TABLE IF NOT EXISTS vorna_fin.titulo_receber_observacao (
  id_titulo_receber_observacao numeric(12) PRIMARY KEY,
  sequencial_titulo_receber    numeric(12) NOT NULL,
  observacao1                  varchar(100),
  observacao2                  varchar(100),
  observacao3                  varchar(100),
  observacao4                  varchar(100)
);
CREATE INDEX IF NOT EXISTS titulo_receber_observacao_titulo ON vorna_fin.titulo_receber_observacao (sequencial_titulo_receber);
CREATE TABLE IF NOT EXISTS vorna_fin.comentario_titulo_receber (
  id_comentario_titulo_receber numeric(12) PRIMARY KEY,
  sequencial_titulo_receber    numeric(12) NOT NULL,
  data_ocorrencia              timestamp(0),
  data_prox_ocorrencia         timestamp(0),
  comentario                   varchar(4000),
  usuario                      varchar(30),
  id_ocorrencia_titulo_receber numeric(12),
  sequencial_cheque_pre        numeric(12)
);
CREATE INDEX IF NOT EXISTS comentario_titulo_receber_titulo ON vorna_fin.comentario_titulo_receber (sequencial_titulo_receber);
CREATE TABLE IF NOT EXISTS vorna_fin.carteira (
  codigo_carteira numeric(6) PRIMARY KEY,
  descricao       varchar(60) NOT NULL
);
CREATE TABLE IF NOT EXISTS vorna_fin.bordero (
  sequencial_bordero       numeric(12) PRIMARY KEY,
  sequencial_agencia       numeric(12),
  codigo_banco             numeric(5),
  codigo_empresa_coligada  numeric(4),
  codigo_factoring         numeric(10),
  codigo_carteira          numeric(6),
  codigo_empresa           numeric(4),
  taxa                     numeric(9,4),
  data                     date,
  custo_registro           numeric(15,2),
  codigo_representante     numeric(10),
  sequencial_conta_corrente numeric(12),
  id_produto_financeiro    numeric(12),
  valor_bruto              numeric(15,2),
  valor_juros              numeric(15,2),
  valor_tarifa             numeric(15,2),
  recompra                 numeric(15,2),
  outras_taxas             numeric(15,2),
  valor_liquido            numeric(15,2)
);
ALTER TABLE vorna_fin.tipo_baixa ADD COLUMN IF NOT EXISTS gerar_estorno_comissao numeric(1) DEFAULT 0;
CREATE TABLE IF NOT EXISTS vorna_fin.factoring (
  codigo_factoring numeric(10) PRIMARY KEY,
  razao_social     varchar(100) NOT NULL
);
-- A commission line of the agents' current account may name the receivable
-- title (and the collection instruction) it was computed on, its company, its
-- release, its status, its kind of commission and the payable title that paid it.
ALTER TABLE vorna_fin.conta_corrente_agente
  ADD COLUMN IF NOT EXISTS sequencial_titulo_receber numeric(12),
  ADD COLUMN IF NOT EXISTS codigo_empresa            numeric(4),
  ADD COLUMN IF NOT EXISTS data_liberacao            date,
  ADD COLUMN IF NOT EXISTS status                    varchar(20),
  ADD COLUMN IF NOT EXISTS id_tipo_comissao          numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_instrucao_cobranca numeric(6),
  ADD COLUMN IF NOT EXISTS sequencial_titulo_pagar   numeric(12);
CREATE INDEX IF NOT EXISTS conta_corrente_agente_titulo_receber
  ON vorna_fin.conta_corrente_agente (sequencial_titulo_receber);
