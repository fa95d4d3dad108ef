-- The receivable side of an offset against payable titles: one liquidation
-- transaction per offset, a line and a receipt bill per receivable title it
-- consumed, linked to each other, and the link to the payment transaction
-- whose payable titles it paid. A receivable title is settled (DATA_BAIXA)
-- while its receipt bills reach its value.
CREATE TABLE vorna_fin.transacao_liquidacao (
  id_transacao_liquidacao numeric(12) PRIMARY KEY,
  codigo_empresa          numeric(4),
  data                    date,
  usuario                 varchar(30),
  data_criacao            timestamp(0)
);
CREATE TABLE vorna_fin.transacao_titulo_receber (
  id_transacao_titulo_receber numeric(12) PRIMARY KEY,
  id_transacao_liquidacao     numeric(12) NOT NULL REFERENCES vorna_fin.transacao_liquidacao,
  sequencial_titulo_receber   numeric(12) NOT NULL,
  valor_bruto                 numeric(15,2) DEFAULT 0,
  valor_liquido               numeric(15,2) DEFAULT 0,
  data                        date
);
CREATE TABLE vorna_fin.recebimento_fatura (
  id_recebimento_fatura     numeric(12) PRIMARY KEY,
  sequencial_titulo_receber numeric(12) NOT NULL,
  data                      date,
  valor_bruto               numeric(15,2) DEFAULT 0,
  valor_liquido             numeric(15,2) DEFAULT 0,
  usuario                   varchar(30),
  data_criacao              timestamp(0)
);
CREATE INDEX recebimento_fatura_titulo ON vorna_fin.recebimento_fatura (sequencial_titulo_receber);
CREATE TABLE vorna_fin.transacao_baixas_efetuadas (
  id_transacao_baixas_efetuadas numeric(12) PRIMARY KEY,
  id_transacao_liquidacao       numeric(12) NOT NULL REFERENCES vorna_fin.transacao_liquidacao,
  sequencial_titulo_receber     numeric(12) NOT NULL,
  id_transacao_titulo_receber   numeric(12) REFERENCES vorna_fin.transacao_titulo_receber,
  id_recebimento_fatura         numeric(12) REFERENCES vorna_fin.recebimento_fatura
);
CREATE TABLE vorna_fin.transacao_receber_pagar (
  id_transacao_receber_pagar numeric(12) PRIMARY KEY,
  id_transacao_pagamento     numeric(12) NOT NULL,
  id_transacao_liquidacao    numeric(12) NOT NULL REFERENCES vorna_fin.transacao_liquidacao,
  valor                      numeric(15,2)
);
CREATE INDEX transacao_receber_pagar_pagamento ON vorna_fin.transacao_receber_pagar (id_transacao_pagamento);
-- A receivable title's currency and local company, as an offset compares them.
ALTER TABLE vorna_fin.titulo_receber ADD COLUMN IF NOT EXISTS codigo_indice numeric(4) DEFAULT 1;
ALTER TABLE vorna_fin.titulo_receber ADD COLUMN IF NOT EXISTS codigo_empresa_local numeric(4);
