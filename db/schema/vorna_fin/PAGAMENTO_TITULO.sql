-- Write-offs of payable titles: payments through bank movements, bill
-- payments and reversals. VALOR_BAIXA_TITULO is the part of the title's value
-- (in the title's currency) a payment settles (the gross amount when not
-- given); the title's VALOR_PAGO and DATA_BAIXA follow these rows
-- (pkg_transacao_pagamento). Payment and bill keys come from the one
-- sequence vorna_fin.sq_pagamento_titulo.
CREATE TABLE IF NOT EXISTS vorna_fin.pagamento_titulo (
  sequencial_pagamento_titulo   numeric(12) PRIMARY KEY,
  sequencial_titulo_pagar       numeric(12) NOT NULL,
  sequencial_movimento_bancario numeric(12),
  id_titulo_pagar_modalidade    numeric(12),
  id_transacao_titulo_pagar     numeric(12),
  codigo_tipo_baixa             numeric(6),
  data                          date,
  valor_bruto                   numeric(15,2) DEFAULT 0,
  acrescimo1                    numeric(15,2) DEFAULT 0,
  acrescimo2                    numeric(15,2) DEFAULT 0,
  desconto1                     numeric(15,2) DEFAULT 0,
  desconto2                     numeric(15,2) DEFAULT 0,
  valor_liquido                 numeric(15,2) DEFAULT 0,
  conta_acrescimo1              numeric(10),
  conta_acrescimo2              numeric(10),
  conta_desconto1               numeric(10),
  conta_desconto2               numeric(10),
  moeda_pagamento               numeric(4),
  valor_cotacao                 numeric(17,8) DEFAULT 0,
  valor_baixa_titulo            numeric(15,2),
  numero_recibo                 varchar(30),
  observacao                    varchar(2000),
  usuario                       varchar(30),
  data_criacao                  timestamp(0)
);
CREATE INDEX IF NOT EXISTS pagamento_titulo_titulo ON vorna_fin.pagamento_titulo (sequencial_titulo_pagar);
CREATE INDEX IF NOT EXISTS pagamento_titulo_movimento ON vorna_fin.pagamento_titulo (sequencial_movimento_bancario);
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
  conta_acrescimo1        numeric(10),
  conta_acrescimo2        numeric(10),
  conta_desconto1         numeric(10),
  conta_desconto2         numeric(10),
  valor_baixa_titulo      numeric(15,2),
  numero_recibo           varchar(30),
  observacao              varchar(2000),
  usuario                 varchar(30),
  data_criacao            timestamp(0)
);
CREATE INDEX IF NOT EXISTS pagamento_fatura_titulo ON vorna_fin.pagamento_fatura (sequencial_titulo_pagar);
CREATE INDEX IF NOT EXISTS pagamento_fatura_data ON vorna_fin.pagamento_fatura (data);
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
