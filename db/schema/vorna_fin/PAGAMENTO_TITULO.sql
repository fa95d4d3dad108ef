-- Write-offs of payable titles: payments through bank movements, bill
-- payments, reversals and the write-off kinds.
CREATE TABLE IF NOT EXISTS vorna_fin.tipo_baixa (
  codigo_tipo_baixa numeric(6) PRIMARY KEY,
  descricao         varchar(60),
  pagar             numeric(1) DEFAULT 1,
  tipo              varchar(1)
);
CREATE TABLE IF NOT EXISTS vorna_fin.movimento_bancario (
  sequencial_movimento_bancario numeric(12) PRIMARY KEY,
  sequencial_conta_corrente     numeric(12),
  codigo_especie_movimento      varchar(5),
  documento                     varchar(30),
  data                          date,
  situacao                      varchar(1),
  usuario                       varchar(30),
  data_criacao                  timestamp(0)
);
CREATE TABLE IF NOT EXISTS vorna_fin.pagamento_titulo (
  sequencial_pagamento_titulo   numeric(12) PRIMARY KEY,
  sequencial_titulo_pagar       numeric(12) NOT NULL,
  sequencial_movimento_bancario numeric(12),
  id_titulo_pagar_modalidade    numeric(12),
  codigo_tipo_baixa             numeric(6),
  data                          date,
  valor_bruto                   numeric(15,2) DEFAULT 0,
  acrescimo1                    numeric(15,2) DEFAULT 0,
  acrescimo2                    numeric(15,2) DEFAULT 0,
  desconto1                     numeric(15,2) DEFAULT 0,
  desconto2                     numeric(15,2) DEFAULT 0,
  valor_liquido                 numeric(15,2) DEFAULT 0,
  moeda_pagamento               numeric(4),
  valor_cotacao                 numeric(15,6) DEFAULT 0,
  observacao                    varchar(255),
  usuario                       varchar(30),
  data_criacao                  timestamp(0)
);
CREATE INDEX IF NOT EXISTS pagamento_titulo_titulo ON vorna_fin.pagamento_titulo (sequencial_titulo_pagar);
CREATE TABLE IF NOT EXISTS vorna_fin.pagamento_fatura (
  id_pagamento_fatura     numeric(12) PRIMARY KEY,
  sequencial_titulo_pagar numeric(12) NOT NULL,
  codigo_tipo_baixa       numeric(6),
  data                    date,
  valor_bruto             numeric(15,2) DEFAULT 0,
  acrescimo1              numeric(15,2) DEFAULT 0,
  acrescimo2              numeric(15,2) DEFAULT 0,
  desconto1               numeric(15,2) DEFAULT 0,
  desconto2               numeric(15,2) DEFAULT 0,
  valor_liquido           numeric(15,2) DEFAULT 0,
  usuario                 varchar(30),
  data_criacao            timestamp(0)
);
CREATE TABLE IF NOT EXISTS vorna_fin.estorno_pagamento (
  id_estorno_pagamento  numeric(12) PRIMARY KEY,
  id_movimento_estornado numeric(12),
  id_movimento_gerado    numeric(12),
  data                   date,
  usuario                varchar(30),
  data_criacao           timestamp(0)
);
CREATE TABLE IF NOT EXISTS vorna_fin.estorno_pagamento_titulo (
  id_estorno_pagamento    numeric(12) NOT NULL,
  sequencial_titulo_pagar numeric(12) NOT NULL,
  codigo_tipo_baixa       numeric(6),
  valor_bruto             numeric(15,2) DEFAULT 0,
  acrescimo1              numeric(15,2) DEFAULT 0,
  acrescimo2              numeric(15,2) DEFAULT 0,
  desconto1               numeric(15,2) DEFAULT 0,
  desconto2               numeric(15,2) DEFAULT 0,
  valor_liquido           numeric(15,2) DEFAULT 0,
  moeda_pagamento         numeric(4),
  valor_cotacao           numeric(15,6) DEFAULT 0
);
