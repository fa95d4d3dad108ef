-- A liquidation of received cheques: the payment transaction it pays, the
-- cheques it takes (with the open value each had) and its write-off type row.
-- SITUACAO: 'A' generated, 'L' cheques settled.
CREATE TABLE IF NOT EXISTS vorna_fin.transacao_liquidacao_cheque (
  id_transacao_liquidacao_cheque numeric(12)  PRIMARY KEY,
  id_transacao_pagamento         numeric(12)  NOT NULL,
  codigo_empresa                 numeric(5)   NOT NULL,
  codigo_empresa_local           numeric(5)   NOT NULL,
  data_base                      date         NOT NULL,
  situacao                       varchar(1)   NOT NULL DEFAULT 'A',
  usuario                        varchar(30),
  data_criacao                   timestamp(0)
);
CREATE TABLE IF NOT EXISTS vorna_fin.transacao_cheque_liquidado (
  id_transacao_liquidacao_cheque numeric(12)   NOT NULL
    REFERENCES vorna_fin.transacao_liquidacao_cheque ON DELETE CASCADE,
  sequencial_cheque_pre          numeric(12)   NOT NULL REFERENCES vorna_fin.cheque_pre,
  valor_aberto                   numeric(15,2) NOT NULL,
  valor_atualizado               numeric(15,2) NOT NULL,
  PRIMARY KEY (id_transacao_liquidacao_cheque, sequencial_cheque_pre)
);
CREATE TABLE IF NOT EXISTS vorna_fin.transacao_tipo_baixa_cheque (
  id_transacao_tipo_baixa        numeric(12)   PRIMARY KEY,
  id_transacao_liquidacao_cheque numeric(12)   NOT NULL
    REFERENCES vorna_fin.transacao_liquidacao_cheque ON DELETE CASCADE,
  codigo_tipo_baixa              numeric(5)    NOT NULL,
  valor                          numeric(15,2) NOT NULL,
  valor_troco_cheque             numeric(15,2) NOT NULL DEFAULT 0
);
-- What a settled liquidation paid: the payment transaction's receipt by
-- cheques, and the write-off type row that settled it.
CREATE TABLE IF NOT EXISTS vorna_fin.transacao_pagar_cheques (
  id_recebimento_cheque_fatura   numeric(12)   PRIMARY KEY,
  id_transacao_pagamento         numeric(12)   NOT NULL,
  valor                          numeric(15,2) NOT NULL
);
CREATE INDEX IF NOT EXISTS transacao_pagar_cheques_transacao
  ON vorna_fin.transacao_pagar_cheques (id_transacao_pagamento);
CREATE TABLE IF NOT EXISTS vorna_fin.transacao_baixaefetuada_cheque (
  id_transacao_tipo_baixa_cheque numeric(12)   NOT NULL
    REFERENCES vorna_fin.transacao_tipo_baixa_cheque (id_transacao_tipo_baixa) ON DELETE CASCADE,
  id_recebimento_cheque_fatura   numeric(12)   NOT NULL
    REFERENCES vorna_fin.transacao_pagar_cheques ON DELETE CASCADE,
  PRIMARY KEY (id_transacao_tipo_baixa_cheque, id_recebimento_cheque_fatura)
);
