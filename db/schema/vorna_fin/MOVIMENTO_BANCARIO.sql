-- A movement of a bank account. SALDO_CONTA follows these rows.
CREATE TABLE IF NOT EXISTS vorna_fin.movimento_bancario (
  sequencial_movimento_bancario numeric(12) PRIMARY KEY,
  sequencial_conta_corrente     numeric(12),
  data                          date,
  codigo_historico              numeric(6),
  codigo_especie_movimento      varchar(5),
  tipo                          varchar(1) NOT NULL DEFAULT 'D',   -- 'D' debit, 'C' credit
  complemento                   varchar(255),
  nominal                       varchar(40),
  valor                         numeric(15,2) NOT NULL DEFAULT 0,
  valor_cotacao                 numeric(17,8),
  origem                        varchar(5),
  documento                     varchar(30),
  codigo_empresa                numeric(4),
  codigo_empenho                numeric(10),
  codigo_objeto_custo           numeric(10),
  data_vencimento               date,
  situacao                      varchar(1) DEFAULT 'L',            -- 'L' entered, 'C' reconciled
  id_transacao_pagamento        numeric(12),
  usuario                       varchar(30),
  data_criacao                  timestamp(0)
);
CREATE INDEX movimento_bancario_conta ON vorna_fin.movimento_bancario (sequencial_conta_corrente, data);
-- Payables approval of debits whose history asks for it: creator, situation
-- ("N" pending, "V", "A", "R") and redirect.
ALTER TABLE vorna_fin.movimento_bancario ADD COLUMN IF NOT EXISTS usuario_criacao varchar(30);
ALTER TABLE vorna_fin.movimento_bancario ADD COLUMN IF NOT EXISTS situacao_aprovacao varchar(1);
ALTER TABLE vorna_fin.movimento_bancario ADD COLUMN IF NOT EXISTS usuario_redirecionamento varchar(30);
-- The paid list reads a period of every account; the approval desk, the
-- movements by situation.
CREATE INDEX IF NOT EXISTS movimento_bancario_data ON vorna_fin.movimento_bancario (data);
CREATE INDEX IF NOT EXISTS movimento_bancario_situacao_aprovacao ON vorna_fin.movimento_bancario (situacao_aprovacao);
ALTER TABLE vorna_fin.movimento_bancario ADD COLUMN IF NOT EXISTS data_redirecionamento timestamp(0);
