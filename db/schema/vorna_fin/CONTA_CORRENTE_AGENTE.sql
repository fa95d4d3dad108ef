-- What ties a receivable title to its sales order, the agents' commission
-- current account of an order (TIPO_LIBERACAO 'D' a reversal), the kinds of
-- commission, and the collection remittances and returns an instruction went in.
CREATE TABLE IF NOT EXISTS vorna_fin.relacionamento_titulo_receber (
  sequencial_titulo_receber numeric(12) NOT NULL,
  sequencial_pedido         numeric(12) NOT NULL
);
CREATE INDEX IF NOT EXISTS relacionamento_titulo_receber_titulo
  ON vorna_fin.relacionamento_titulo_receber (sequencial_titulo_receber);
CREATE TABLE IF NOT EXISTS vorna_fin.especie_comissao (
  id_especie_comissao numeric(6) PRIMARY KEY,
  descricao           varchar(60),
  operacao            varchar(1)
);
CREATE TABLE IF NOT EXISTS vorna_fin.conta_corrente_agente (
  id_conta_corrente_agente numeric(12) PRIMARY KEY,
  sequencial_pedido        numeric(12) NOT NULL,
  codigo_representante     numeric(10),
  id_especie_comissao      numeric(6),
  tipo_liberacao           varchar(1),
  data                     date,
  documento                varchar(30),
  valor                    numeric(15,2),
  valor_base               numeric(15,2),
  aliquota                 numeric(7,4),
  usuario                  varchar(30),
  data_criacao             timestamp(0)
);
CREATE INDEX IF NOT EXISTS conta_corrente_agente_pedido ON vorna_fin.conta_corrente_agente (sequencial_pedido);
CREATE TABLE IF NOT EXISTS vorna_fin.remessa (
  sequencial_remessa numeric(12) PRIMARY KEY,
  numero_remessa     numeric(8),
  data               date
);
CREATE TABLE IF NOT EXISTS vorna_fin.retorno (
  sequencial_retorno numeric(12) PRIMARY KEY,
  data               date
);
