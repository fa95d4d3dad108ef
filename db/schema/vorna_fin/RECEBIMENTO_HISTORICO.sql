-- The receipts a receivable title's history shows: bank receipts (with the
-- bank movement that credited them), cheque receipts (through the link to
-- the post-dated cheque), the invoice receipts of the offset with their
-- exchange-contract movements, and the receipts awaiting approval.
CREATE TABLE IF NOT EXISTS vorna_fin.recebimento_titulo (
  sequencial_recebimento_titulo numeric(12) PRIMARY KEY,
  sequencial_titulo_receber     numeric(12) NOT NULL
);
ALTER TABLE vorna_fin.recebimento_titulo
  ADD COLUMN IF NOT EXISTS data                          date,
  ADD COLUMN IF NOT EXISTS usuario                       varchar(30),
  ADD COLUMN IF NOT EXISTS data_criacao                  timestamp(0),
  ADD COLUMN IF NOT EXISTS codigo_tipo_baixa             numeric(6),
  ADD COLUMN IF NOT EXISTS valor                         numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS acrescimo1                    numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS acrescimo2                    numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS desconto1                     numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS desconto2                     numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS valor_liquido                 numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS sequencial_movimento_bancario numeric(12),
  ADD COLUMN IF NOT EXISTS moeda_recebimento             numeric(4),
  ADD COLUMN IF NOT EXISTS valor_cotacao                 numeric(17,8) DEFAULT 0;
CREATE INDEX IF NOT EXISTS recebimento_titulo_titulo ON vorna_fin.recebimento_titulo (sequencial_titulo_receber);
CREATE TABLE IF NOT EXISTS vorna_fin.recebimento_titulo_cheque (
  sequencial_recebimento_cheque numeric(12) PRIMARY KEY,
  sequencial_titulo_receber     numeric(12) NOT NULL
);
ALTER TABLE vorna_fin.recebimento_titulo_cheque
  ADD COLUMN IF NOT EXISTS data              date,
  ADD COLUMN IF NOT EXISTS usuario           varchar(30),
  ADD COLUMN IF NOT EXISTS data_criacao      timestamp(0),
  ADD COLUMN IF NOT EXISTS codigo_tipo_baixa numeric(6),
  ADD COLUMN IF NOT EXISTS valor             numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS acrescimo1        numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS acrescimo2        numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS desconto1         numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS desconto2         numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS valor_liquido     numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS moeda_recebimento numeric(4),
  ADD COLUMN IF NOT EXISTS valor_cotacao     numeric(17,8) DEFAULT 0;
CREATE INDEX IF NOT EXISTS recebimento_titulo_cheque_titulo ON vorna_fin.recebimento_titulo_cheque (sequencial_titulo_receber);
CREATE TABLE IF NOT EXISTS vorna_fin.link_recebimento_cheque (
  sequencial_recebimento_cheque numeric(12) NOT NULL,
  sequencial_cheque_pre         numeric(12) NOT NULL,
  PRIMARY KEY (sequencial_recebimento_cheque, sequencial_cheque_pre)
);
-- Exchange-contract movements of an invoice receipt: VALOR in the title's
-- currency, TAXA_CONVERSAO to the national one.
CREATE TABLE IF NOT EXISTS vorna_fin.movimento_contrato_cambio (
  id_movimento_contrato_cambio numeric(12) PRIMARY KEY,
  id_recebimento_fatura        numeric(12) NOT NULL,
  valor                        numeric(15,2) NOT NULL,
  taxa_conversao               numeric(17,8) NOT NULL
);
CREATE INDEX IF NOT EXISTS movimento_contrato_cambio_recebimento ON vorna_fin.movimento_contrato_cambio (id_recebimento_fatura);
