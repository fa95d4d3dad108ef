-- Occurrences logged on payable titles. Rows made by the fixed-day due-date
-- rule of incoming invoices carry SEQUENCIAL_NOTA_ENTRADA, ORIGEM 'A' and an
-- observation starting with '(CVF)'.
CREATE TABLE vorna_fin.historico_ocorrencia (
  id_historico_ocorrencia numeric(12) PRIMARY KEY,
  id_ocorrencia_pagar     numeric(10) NOT NULL,
  sequencial_titulo_pagar numeric(12) NOT NULL,
  data                    date,
  usuario                 varchar(30),
  complemento             varchar(255),
  observacao              varchar(1024),
  data_criacao            timestamp(0),
  sequencial_nota_entrada numeric(12),
  origem                  varchar(1)
);
CREATE INDEX historico_ocorrencia_titulo ON vorna_fin.historico_ocorrencia (sequencial_titulo_pagar);
-- Occurrences created by a logistics occurrence (deleted only there).
CREATE TABLE vorna_fin.ocorrencia_logistica (
  id_ocorrencia_logistica numeric(12) NOT NULL,
  id_historico_ocorrencia numeric(12) NOT NULL
);
-- Payables approval of the occurrence ("N" pending, "V", "A", "R") and its redirect.
ALTER TABLE vorna_fin.historico_ocorrencia ADD COLUMN IF NOT EXISTS situacao_aprovacao varchar(1) DEFAULT 'N';
ALTER TABLE vorna_fin.historico_ocorrencia ADD COLUMN IF NOT EXISTS usuario_redirecionamento varchar(30);
CREATE INDEX IF NOT EXISTS historico_ocorrencia_situacao_aprovacao ON vorna_fin.historico_ocorrencia (situacao_aprovacao);
ALTER TABLE vorna_fin.historico_ocorrencia ADD COLUMN IF NOT EXISTS data_redirecionamento timestamp(0);
