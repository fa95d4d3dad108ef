-- Settling receivable titles.
--
-- The titles picked for one settlement, a row per title with its gross and
-- net amount, two additions, two discounts and their ledger accounts, private
-- to each session (see vorna.sessao_atual): two connections of one user keep
-- their own rows. Read and written through the view vorna_fin.work_recebimento.
CREATE TABLE vorna_fin.work_recebimento_row (
  sessao                        varchar(64) NOT NULL DEFAULT vorna.sessao_atual(),
  sequencial_movimento_bancario numeric(12) NOT NULL DEFAULT 1,
  sequencial_cheque_pre         numeric(12) NOT NULL DEFAULT 1,
  sequencial_titulo_receber     numeric(12) NOT NULL,
  conta_acrescimo1              numeric(10),
  codigo_tipo_baixa             numeric(6),
  valor_bruto                   numeric(12,2),
  valor_liquido                 numeric(12,2),
  acrescimo1                    numeric(8,2),
  acrescimo2                    numeric(8,2),
  desconto1                     numeric(8,2),
  desconto2                     numeric(8,2),
  data                          date,
  conta_acrescimo2              numeric(10),
  conta_desconto1               numeric(10),
  conta_desconto2               numeric(10),
  observacao                    varchar(512),
  PRIMARY KEY (sessao, sequencial_titulo_receber, sequencial_movimento_bancario, sequencial_cheque_pre)
);

-- A receipt bill (cash, payroll discount, cancellation) carries the
-- write-off's amounts, accounts and remark; its key is drawn by the table.
ALTER TABLE vorna_fin.recebimento_fatura
  ALTER COLUMN id_recebimento_fatura SET DEFAULT nextval('vorna_fin.sq_recebimento_fatura'),
  ALTER COLUMN usuario SET DEFAULT upper(session_user),
  ADD COLUMN IF NOT EXISTS codigo_tipo_baixa numeric(6),
  ADD COLUMN IF NOT EXISTS acrescimo1        numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS acrescimo2        numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS desconto1         numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS desconto2         numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS conta_acrescimo1  numeric(10) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS conta_acrescimo2  numeric(10) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS conta_desconto1   numeric(10) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS conta_desconto2   numeric(10) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS observacao        varchar(512);

-- A title received through a bank movement (credit): one row per title.
CREATE TABLE vorna_fin.recebimento_titulo (
  sequencial_movimento_bancario numeric(12) NOT NULL,
  sequencial_titulo_receber     numeric(12) NOT NULL,
  codigo_tipo_baixa             numeric(6),
  valor_bruto                   numeric(15,2) DEFAULT 0,
  valor_liquido                 numeric(15,2) DEFAULT 0,
  acrescimo1                    numeric(15,2) DEFAULT 0,
  acrescimo2                    numeric(15,2) DEFAULT 0,
  desconto1                     numeric(15,2) DEFAULT 0,
  desconto2                     numeric(15,2) DEFAULT 0,
  data                          date,
  conta_acrescimo1              numeric(10) DEFAULT 0,
  conta_acrescimo2              numeric(10) DEFAULT 0,
  conta_desconto1               numeric(10) DEFAULT 0,
  conta_desconto2               numeric(10) DEFAULT 0,
  usuario                       varchar(30) DEFAULT upper(session_user),
  data_criacao                  timestamp(0) DEFAULT vorna.data_servidor(),
  -- the currency received (VORNA_FIN.INDICE) and its rate to the national one
  moeda_recebimento             numeric(4),
  valor_cotacao                 numeric(17,8) DEFAULT 0,
  PRIMARY KEY (sequencial_movimento_bancario, sequencial_titulo_receber)
);
CREATE INDEX recebimento_titulo_titulo ON vorna_fin.recebimento_titulo (sequencial_titulo_receber);

-- A write-off type may not settle titles of the collection kinds listed here.
CREATE TABLE vorna_fin.tipo_baixa_especie_cobranca (
  codigo_tipo_baixa   numeric(6) NOT NULL,
  id_especie_cobranca numeric(6) NOT NULL,
  PRIMARY KEY (codigo_tipo_baixa, id_especie_cobranca)
);

-- A receiving write-off type's bank account and history, and whether the
-- user may change them on the bank receipt.
ALTER TABLE vorna_fin.tipo_baixa
  ADD COLUMN IF NOT EXISTS sequencial_conta_corrente numeric(12),
  ADD COLUMN IF NOT EXISTS permite_alterar_conta     numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS codigo_historico_bancario numeric(6),
  ADD COLUMN IF NOT EXISTS permite_alterar_historico numeric(1) DEFAULT 1;

-- The receipts' default ledger accounts (keys of VORNA_FIS.CONTA_CONTABIL),
-- which charges go to each addition and discount (1 = on), and whether the
-- user may change each account and amount.
ALTER TABLE vorna_fin.parametros
  ADD COLUMN IF NOT EXISTS rec_acrescimo1 numeric(10),
  ADD COLUMN IF NOT EXISTS rec_acrescimo2 numeric(10),
  ADD COLUMN IF NOT EXISTS rec_desconto1 numeric(10),
  ADD COLUMN IF NOT EXISTS rec_desconto2 numeric(10),
  ADD COLUMN IF NOT EXISTS rec_acrescimo1_multa numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS rec_acrescimo1_mora numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS rec_acrescimo2_multa numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS rec_acrescimo2_mora numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS rec_desconto1_desconto_ate numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS rec_desconto1_abatimento numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS rec_desconto2_desconto_ate numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS rec_desconto2_abatimento numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS rec_acrescimo1_permite_conta numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS rec_acrescimo2_permite_conta numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS rec_desconto1_permite_conta numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS rec_desconto2_permite_conta numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS rec_acrescimo1_permite_valor numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS rec_acrescimo2_permite_valor numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS rec_desconto1_permite_valor numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS rec_desconto2_permite_valor numeric(1) DEFAULT 1;

-- 1: a bank receipt draws its movement key when it opens and shows it as
-- the document.
ALTER TABLE vorna.config_vorna ADD COLUMN IF NOT EXISTS gera_doc_sequencial_bancario numeric(1) DEFAULT 0;

-- A received cheque as the settlement enters it: the client's representative,
-- the agency and account key, the bearer, the dates and the cheque kind.
ALTER TABLE vorna_fin.cheque_pre
  ADD COLUMN IF NOT EXISTS codigo_representante      numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_agencia        numeric(12),
  ADD COLUMN IF NOT EXISTS tipo_pessoa               varchar(1),
  ADD COLUMN IF NOT EXISTS data                      date,
  ADD COLUMN IF NOT EXISTS vencimento_original       date,
  ADD COLUMN IF NOT EXISTS numero_cobranca           numeric(12) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS portador                  varchar(60),
  ADD COLUMN IF NOT EXISTS sequencial_conta_corrente numeric(12),
  ADD COLUMN IF NOT EXISTS sequencial_especie_titulo numeric(12),
  ADD COLUMN IF NOT EXISTS sequencial_cobranca       numeric(12),
  ADD COLUMN IF NOT EXISTS cpf                       varchar(20),
  ADD COLUMN IF NOT EXISTS data_devolucao            date,
  ADD COLUMN IF NOT EXISTS acrescimo                 numeric(15,2),
  ADD COLUMN IF NOT EXISTS desconto                  numeric(15,2);
-- The title kind the company's received cheques take.
ALTER TABLE vorna_fin.parametros ADD COLUMN IF NOT EXISTS sequencial_especie_cheque numeric(12);

-- A title received with post-dated cheques: one row per title, linked to
-- each cheque of the settlement.
CREATE TABLE vorna_fin.recebimento_titulo_cheque (
  id_recebimento_titulo_cheque numeric(12) PRIMARY KEY,
  sequencial_titulo_receber    numeric(12) NOT NULL,
  codigo_tipo_baixa            numeric(6),
  valor_bruto                  numeric(15,2) DEFAULT 0,
  valor_liquido                numeric(15,2) DEFAULT 0,
  acrescimo1                   numeric(15,2) DEFAULT 0,
  acrescimo2                   numeric(15,2) DEFAULT 0,
  desconto1                    numeric(15,2) DEFAULT 0,
  desconto2                    numeric(15,2) DEFAULT 0,
  data                         date,
  conta_acrescimo1             numeric(10) DEFAULT 0,
  conta_acrescimo2             numeric(10) DEFAULT 0,
  conta_desconto1              numeric(10) DEFAULT 0,
  conta_desconto2              numeric(10) DEFAULT 0,
  usuario                      varchar(30) DEFAULT upper(session_user),
  data_criacao                 timestamp(0) DEFAULT vorna.data_servidor(),
  moeda_recebimento            numeric(4),
  valor_cotacao                numeric(17,8) DEFAULT 0
);
CREATE INDEX recebimento_titulo_cheque_titulo ON vorna_fin.recebimento_titulo_cheque (sequencial_titulo_receber);
CREATE TABLE vorna_fin.link_recebimento_cheque (
  id_link_recebimento_cheque   numeric(12) PRIMARY KEY DEFAULT nextval('vorna_fin.sq_link_recebimento_cheque'),
  id_recebimento_titulo_cheque numeric(12) NOT NULL REFERENCES vorna_fin.recebimento_titulo_cheque,
  sequencial_cheque_pre        numeric(12) NOT NULL REFERENCES vorna_fin.cheque_pre
);
CREATE INDEX link_recebimento_cheque_cheque ON vorna_fin.link_recebimento_cheque (sequencial_cheque_pre);

-- Titles of one client replaced by new titles of the same total: the
-- conversion, its origin titles and its new (destination) titles. Each
-- origin is settled by a receipt bill of the conversion write-off type that
-- names the conversion.
CREATE TABLE vorna_fin.conversao_titulo_receber (
  sequencial_conversao numeric(12) PRIMARY KEY,
  data                 date,
  codigo_cliente       numeric(10),
  usuario              varchar(30) DEFAULT upper(session_user),
  data_criacao         timestamp(0) DEFAULT vorna.data_servidor()
);
CREATE TABLE vorna_fin.item_conversao_receber (
  sequencial_item_conversao numeric(12) PRIMARY KEY DEFAULT nextval('vorna_fin.sq_item_conversao_receber'),
  sequencial_conversao      numeric(12) NOT NULL REFERENCES vorna_fin.conversao_titulo_receber,
  sequencial_titulo_origem  numeric(12),
  sequencial_titulo_destino numeric(12),
  codigo_tipo_baixa         numeric(6)
);
CREATE INDEX item_conversao_receber_conversao ON vorna_fin.item_conversao_receber (sequencial_conversao);
ALTER TABLE vorna_fin.recebimento_fatura ADD COLUMN IF NOT EXISTS sequencial_conversao numeric(12);
-- The receipts a promissory note refers to (read by the note).
CREATE TABLE vorna_fin.link_recebimento_nota (
  id_link_recebimento_nota  numeric(12) PRIMARY KEY,
  sequencial_titulo_receber numeric(12) NOT NULL,
  id_recebimento_titulo     numeric(12)
);
ALTER TABLE vorna_fin.recebimento_titulo ADD COLUMN IF NOT EXISTS id_recebimento_titulo numeric(12);
